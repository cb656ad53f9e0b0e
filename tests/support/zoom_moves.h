// A player's moves in the zoom rooms.
#pragma once

#include "support/player.h"

namespace toffle {

// Goes to the close look of a hotspot, from the overview or from another look, and waits until it stands.
inline void lookAt(Player& player, int hotspot) {
  if (player.shown("pback_btn")) player.press("pback_btn");
  player.press(numbered("hit", hotspot));
  player.wait(1000);
}

// Selects what a hand holds and presses a use target.
inline void useHand(Player& player, int hand, int target) {
  player.press({numbered("hand", hand) + numbered(".obj", hand), numbered("hitstobj", target)});
}

}  // namespace toffle
