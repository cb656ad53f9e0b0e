// The hands that the zoom rooms share.
#include <gtest/gtest.h>

#include "support/solutions.h"

namespace toffle {
namespace {

class ZoomHands : public testing::TestWithParam<int> {};

// A close look lowers the hands, so what they hold has to sit high enough in them to stay whole.
TEST_P(ZoomHands, DrawWhatTheyHoldWhollyOnScreenInEveryCloseLook) {
  Player player;
  player.startLevel(GetParam());
  bool looked = false;
  player.beforeTap = [&](const Target&) {
    if (!player.shown("pback_btn")) return;
    for (int hand = 1; hand <= 2; ++hand) {
      const std::string path = numbered("hand", hand) + numbered(".obj", hand);
      if (!player.shown(path)) continue;
      const Clip& held = player.clip(path);
      Rect drawn = held.parent()->toStage().apply(held.bounds());
      if (held.glow) drawn = drawn.grown(3 * held.glow->spread());
      EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.right() <= kStageArea.width &&
                  drawn.bottom() <= kStageArea.height)
          << path << " at frame " << held.frame() << " in the look of " << player.clip("baseImage").look
          << " spans " << drawn.x << " to " << drawn.right() << " across and " << drawn.y << " to "
          << drawn.bottom() << " down";
      looked = true;
    }
  };
  solve(GetParam(), player);
  EXPECT_TRUE(looked) << "no close look had anything in hand";
}

INSTANTIATE_TEST_SUITE_P(Levels, ZoomHands, testing::Values(6, 7));

}  // namespace
}  // namespace toffle
