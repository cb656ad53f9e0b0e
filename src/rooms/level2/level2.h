// Level 2, the chocolate parlour.
#pragma once

#include "shell/built_in_room.h"

namespace toffle::level2 {

BuiltInRoom& build(Clip& clip, Mainclass& shell);

}  // namespace toffle::level2
