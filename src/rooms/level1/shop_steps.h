// The words that the shop's tables need beside those of every room.
#pragma once

#include "rooms/framework/steps.h"
#include "rooms/level1/shop.h"

namespace toffle::level1 {

inline Shop& shopOf(const Cue& cue) { return dynamic_cast<Shop&>(cue.room); }

inline Step clear(const std::string& flag) {
  return {[flag](const Cue& cue) { cue.room.flags.set(flag, false); }, flag};
}

inline Step clearGlows() {
  return [](const Cue& cue) { shopOf(cue).strip().clearGlows(); };
}

inline Step useUp(int item) {
  return [item](const Cue& cue) { shopOf(cue).strip().remove(item); };
}

// The item is at work in the room. It keeps its slot, but cannot be selected.
inline Step lend(int item) {
  return [item](const Cue& cue) { shopOf(cue).strip().icon(item).visible = false; };
}

inline Step takeBack(int item, int iconFrame = 1) {
  return [item, iconFrame](const Cue& cue) {
    InventoryStrip& strip = shopOf(cue).strip();
    strip.icon(item).show(iconFrame);
    strip.icon(item).visible = strip.holds(item);
  };
}

// What the item's icon shows of it, if it shows it, goes where the item was used.
inline Step dropFromIcon(int item, const std::string& part) {
  return [item, part](const Cue& cue) {
    if (Clip* shown = shopOf(cue).strip().icon(item).find(part)) shown->visible = false;
  };
}

// Like `after`, but the delay is the room's, so it falls due even when the clip has gone with its view.
inline Step later(Millis delay, Steps steps) {
  const Step wait = steps::after(delay, std::move(steps));
  return {[wait](const Cue& cue) { wait({cue.room, cue.room.clip}); }, wait.flags()};
}

}  // namespace toffle::level1
