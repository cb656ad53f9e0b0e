// What a player sees in the rooms with a strip.
#pragma once

#include <gtest/gtest.h>

#include "support/player.h"

namespace toffle {

// Before a tap: a pickup on screen twinkles exactly while a press would take it, so that the same thing seen
// from further off does not, and nothing is taken that did not twinkle. Gives how many pickups it looked at.
inline int expectOnlyTakeablesTwinkle(const Player& player, const Target& tapped) {
  int seen = 0;
  for (const Clip* twinkle : player.clips("twinkle")) {
    const Clip& pickup = *twinkle->parent();
    const Rect drawn = pickup.parent()->toStage().apply(pickup.bounds());
    if (!pickup.shown() || drawn.intersected(kStageArea).empty()) continue;
    ++seen;
    EXPECT_EQ(twinkle->shown(), pickup.tappable()) << pathOf(pickup) << " in " << player.view();
  }
  if (const Clip* twinkle = tapped.clip->find("twinkle")) {
    EXPECT_TRUE(twinkle->shown()) << tapped.path << " is taken without a twinkle";
  }
  return seen;
}

}  // namespace toffle
