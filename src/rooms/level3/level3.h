// Level 3, the toy nursery.
#pragma once

#include "shell/built_in_room.h"

namespace toffle::level3 {

BuiltInRoom& build(Clip& clip, Mainclass& shell);

}  // namespace toffle::level3
