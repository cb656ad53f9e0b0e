// What the bakery's furniture and the things in its examine panels do.
#pragma once

#include "rooms/framework/room.h"

namespace toffle::level5 {

// The frames on which the waffle's cells and the flower lock's dials show the four flowers.
inline constexpr int kFirstFlower = 3;
inline constexpr int kLastFlower = 6;

std::vector<ClipClass> clipClasses();

}  // namespace toffle::level5
