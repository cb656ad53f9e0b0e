// Level 6, the attic store.
#pragma once

#include "shell/built_in_room.h"

namespace toffle::level6 {

BuiltInRoom& build(Clip& clip, Mainclass& shell);

}  // namespace toffle::level6
