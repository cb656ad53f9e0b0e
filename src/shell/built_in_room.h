// All that the shell knows of the rooms: how to build one by its class name, and what it can tell of itself.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace toffle {

class Mainclass;

struct RoomState {
  std::string view;
  std::vector<std::string> flags;  // Those that are set.
  std::vector<int> strip;          // Item numbers, in slot order.
  int stripPage = 0;
};

class BuiltInRoom {
 public:
  BuiltInRoom() = default;
  BuiltInRoom(const BuiltInRoom&) = delete;
  BuiltInRoom& operator=(const BuiltInRoom&) = delete;
  virtual ~BuiltInRoom() = default;

  virtual RoomState state() const = 0;
};

// Attaches a room to its clip, which has just been built and has no children yet.
using RoomFactory = std::function<BuiltInRoom&(Clip& clip, Mainclass& shell)>;
// By class name, "level1" to "level7", which is also the name of the room's pack.
using RoomRegistry = std::map<std::string, RoomFactory>;

}  // namespace toffle
