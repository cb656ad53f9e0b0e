// A player's moves in the zoom rooms.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>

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

// The hand that takes a pickup, and the pickup that it takes next (hand 1 from `thing<first[0]>`, hand 2 from
// `thingg<first[1]>`).
inline int handOf(const Clip& pickup) { return pickup.name().starts_with("thingg") ? 2 : 1; }
inline int nextPickup(const Player& player, int hand, std::array<int, 2> first) {
  int next = first.at(hand - 1);
  while (player.flag(numbered(hand == 1 ? "th" : "thh", next))) ++next;
  return next;
}

// Before a tap: a pickup twinkles exactly while a press would take it, which is while its hand is empty and
// it comes next in that hand's order.
inline void expectTwinklesOnTheNextPickups(const Player& player, const Target& tapped,
                                           std::array<int, 2> first) {
  for (const Clip* twinkle : player.clips("twinkle")) {
    const Clip& pickup = *twinkle->parent();
    if (!pickup.shown()) continue;
    const int hand = handOf(pickup);
    const bool takes = pickup.tappable() && pickup.number() == nextPickup(player, hand, first) &&
                       player.clip(numbered("hand", hand)).frame() == 1;
    EXPECT_EQ(twinkle->shown(), takes) << pathOf(pickup) << ", before " << tapped.path;
  }
  if (const Clip* twinkle = tapped.clip->find("twinkle")) {
    EXPECT_TRUE(twinkle->shown()) << tapped.path << " is taken without a twinkle";
  }
}

// Before a tap: no pickup in the scene is drawn loose before it comes next in its hand's order: it is out of
// sight, or waits on the first of two frames. A full hand may still refuse it, which a player can see.
inline void expectNothingLooseOutOfTurn(const Player& player, const Target& tapped,
                                        std::array<int, 2> first) {
  const std::function<void(const Clip&)> visit = [&](const Clip& clip) {
    if (clip.name().starts_with("thing") && clip.number() > 0) {
      if (clip.shown() && (clip.frameCount() == 1 || clip.frame() == 2)) {
        EXPECT_EQ(clip.number(), nextPickup(player, handOf(clip), first))
            << pathOf(clip) << " lies loose out of turn, before " << tapped.path;
      }
      return;
    }
    for (const auto& child : clip.children()) visit(*child);
  };
  visit(player.clip("baseImage"));
}

}  // namespace toffle
