// Level 5, the gingerbread bakery.
#pragma once

#include "shell/built_in_room.h"

namespace toffle::level5 {

BuiltInRoom& build(Clip& clip, Mainclass& shell);

}  // namespace toffle::level5
