// What the booth's furniture and the things in its examine panels do.
#pragma once

#include "rooms/framework/room.h"

namespace toffle::level4 {

// The cone tips over from the frame on which its lid is off to the one on which the ticket has dropped out.
inline constexpr int kConeOpened = 2;
inline constexpr int kConeEmptied = 7;

std::vector<ClipClass> clipClasses();

}  // namespace toffle::level4
