// The tables that make a room of levels 6 and 7.
//
// The template itself keeps these flags: th<k>, `thing<k>` has been taken; thh<k>, `thingg<k>` has been
// taken. The level declares every other, and the room checks each flag that a table names as it is built.
#pragma once

#include <array>

#include "rooms/framework/room.h"

namespace toffle {

// The close look of one hotspot.
struct CloseLook {
  double factor;
  std::string sets;  // A flag for having looked here, if a lock asks for one.
};

// Hand 1 takes `thing<k>` and hand 2 `thingg<k>`, each in the order of k, and shows it as frame k + 1.
struct HandRules {
  Point rest;
  int firstPickup = 1;
  int lastPickup;
  std::string when;  // It takes nothing until this holds.
  // With these held frames, the take animation ends on `earlyRest`.
  std::vector<int> restsEarlyWith;
  int earlyRest = 0;
};

// A rule that matches runs its steps and empties its hand.
struct HandUseRule {
  int hand;
  int held;  // The frame of the held object.
  int target;
  std::string when;
  Steps steps;
};

struct ZoomRoomRules {
  int level;
  std::string flags;
  std::vector<CloseLook> looks;  // From hit1.
  std::array<HandRules, 2> hands;
  std::vector<HandUseRule> useRules;
  std::string escaped;  // Once this holds, a zoom-out ends with the room blocked and the hands leaving...
  double leaveSeconds;  // ...which takes them this long.
  std::vector<ClipClass> clips;
};

}  // namespace toffle
