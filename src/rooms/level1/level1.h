// Level 1, the shop floor.
#pragma once

#include "shell/built_in_room.h"

namespace toffle::level1 {

BuiltInRoom& build(Clip& clip, Mainclass& shell);

}  // namespace toffle::level1
