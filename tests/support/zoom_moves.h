// A player's moves in the zoom rooms.
#pragma once

#include <gtest/gtest.h>

#include <array>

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

// Before a tap: a pickup twinkles exactly while a press would take it, which is while its hand is empty and
// it comes next in that hand's order (hand 1 from `thing<first[0]>`, hand 2 from `thingg<first[1]>`).
inline void expectTwinklesOnTheNextPickups(const Player& player, const Target& tapped,
                                           std::array<int, 2> first) {
  for (const Clip* twinkle : player.clips("twinkle")) {
    const Clip& pickup = *twinkle->parent();
    if (!pickup.shown()) continue;
    const int hand = pickup.name().starts_with("thingg") ? 2 : 1;
    int next = first.at(hand - 1);
    while (player.flag(numbered(hand == 1 ? "th" : "thh", next))) ++next;
    const bool takes =
        pickup.tappable() && pickup.number() == next && player.clip(numbered("hand", hand)).frame() == 1;
    EXPECT_EQ(twinkle->shown(), takes) << pathOf(pickup) << ", before " << tapped.path;
  }
  if (const Clip* twinkle = tapped.clip->find("twinkle")) {
    EXPECT_TRUE(twinkle->shown()) << tapped.path << " is taken without a twinkle";
  }
}

}  // namespace toffle
