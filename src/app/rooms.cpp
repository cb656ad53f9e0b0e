/*
 * Makes a new registry from the list of rooms in chosen_rooms.h.
 */
#include "app/rooms.h"

#include "chosen_rooms.h"

namespace toffle {

RoomRegistry builtInRooms() { return {TOFFLE_ROOMS}; }

}  // namespace toffle
