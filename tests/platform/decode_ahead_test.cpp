#include <gtest/gtest.h>

#include "support/player.h"

namespace toffle {
namespace {

struct Way {
  int level;  // Zero for the play page.
  std::vector<std::string> before;
  std::string into;
};

class DecodeAhead : public testing::TestWithParam<Way> {
 protected:
  Stage& stage() { return player.platform.stage; }
  void paint() { painter.paint(stage().drawList(), stage().screen, 1920, 1080); }
  // A moment in which the game is still, as the desktop spends it.
  void standStill() {
    paint();
    painter.prepareAhead(stage().prospects());
    painter.finishAhead();
  }

  Player player;
  Painter painter;
};

TEST_P(DecodeAhead, ATapAfterAStillMomentFindsTheNewViewDecoded) {
  const Way& way = GetParam();
  if (way.level != 0) player.startLevel(way.level);
  for (const std::string& path : way.before) {
    player.press(path);
    player.wait(1500);
  }
  standStill();
  const DrawList before = stage().drawList();
  player.press(way.into);
  stage().advanceTo(stage().now());
  ASSERT_NE(stage().drawList(), before);
  for (const DrawOp& op : painter.unready(stage().drawList())) {
    ADD_FAILURE() << "a picture of " << op.picture->width << " by " << op.picture->height << " is not ready";
  }
  EXPECT_LE(painter.decodedBytes(), ImageCache::kBudget);

  // What was decoded ahead at a coarse level is decoded again as a zoom comes closer.
  for (int frame = 0; frame < 90; ++frame) {
    stage().advanceTo(stage().now() + 1000.0 / 60);
    paint();
  }
  EXPECT_TRUE(painter.unready(stage().drawList()).empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, DecodeAhead,
                         testing::Values(Way{0, {}, "play_btn"},                // a page
                                         Way{1, {}, "hit1"},                    // a wall's close-up
                                         Way{2, {}, "hit1"},                    // the overview's close-up
                                         Way{2, {"hit1"}, "hita1"},             // a close-up's close-up
                                         Way{2, {"hit1", "hita1"}, "backbtn"},  // back
                                         Way{6, {}, "hit1"}));                  // a close look

TEST(DecodeAheadBudget, HoldsWhereOneTapReachesMoreThanTheBudget) {
  Player player;
  player.startLevel(4);
  Painter painter;
  Stage& stage = player.platform.stage;
  painter.paint(stage.drawList(), stage.screen, 1920, 1080);
  painter.prepareAhead(stage.prospects());
  painter.finishAhead();
  EXPECT_FALSE(painter.unready(stage.prospects()).empty());
  EXPECT_LE(painter.decodedBytes(), ImageCache::kBudget);
  EXPECT_TRUE(painter.unready(stage.drawList()).empty());
}

}  // namespace
}  // namespace toffle
