// The one place that knows all the built-in rooms.
#pragma once

#include "shell/built_in_room.h"

namespace toffle {

RoomRegistry builtInRooms();

}  // namespace toffle
