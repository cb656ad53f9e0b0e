// Level 7, the ice-cream kitchen.
#pragma once

#include "shell/built_in_room.h"

namespace toffle::level7 {

BuiltInRoom& build(Clip& clip, Mainclass& shell);

}  // namespace toffle::level7
