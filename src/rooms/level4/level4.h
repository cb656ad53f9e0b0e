// Level 4, the fairground booth.
#pragma once

#include "shell/built_in_room.h"

namespace toffle::level4 {

BuiltInRoom& build(Clip& clip, Mainclass& shell);

}  // namespace toffle::level4
