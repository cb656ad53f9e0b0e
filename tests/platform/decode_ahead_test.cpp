#include <gtest/gtest.h>

#include <algorithm>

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
    painter.prepareAhead(stage().prospects(true));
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

  // What was decoded ahead at a coarse level is drawn from that while it moves, decoded finer beside the
  // frames, and drawn sharp once it stops.
  for (int frame = 0; frame < 90; ++frame) {
    stage().advanceTo(stage().now() + 1000.0 / 60);
    const bool moving = stage().tweening();
    const size_t decoded = painter.madeInPaint().decoded;
    painter.paint(stage().drawList(), stage().screen, 1920, 1080, moving);
    if (moving) {
      EXPECT_EQ(painter.madeInPaint().decoded, decoded) << "frame " << frame << " waited for a decode";
    }
  }
  EXPECT_FALSE(stage().tweening());
  EXPECT_TRUE(painter.unready(stage().drawList()).empty());
  Painter fresh;
  fresh.paint(stage().drawList(), stage().screen, 1920, 1080);
  const Image& canvas = painter.canvas();
  // Painting only what changed may round a little differently from painting it all, but no more.
  EXPECT_TRUE(
      std::equal(canvas.row(0), canvas.row(canvas.height()), fresh.canvas().row(0), [](Pixel a, Pixel b) {
        for (int shift = 0; shift < 32; shift += 8) {
          if (std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)) > 2)
            return false;
        }
        return true;
      }));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DecodeAhead,
    testing::Values(Way{0, {}, "play_btn"},                          // a page
                    Way{1, {"options", "levelSelectBtn"}, "levl1"},  // a level's start
                    Way{1, {}, "hit1"},                              // a wall's close-up
                    Way{2, {}, "hit1"},                              // the overview's close-up
                    Way{2, {"hit1"}, "hita1"},                       // a close-up's close-up
                    Way{2, {"hit1", "hita1"}, "backbtn"},            // back
                    // a press in a panel, on a clip of its script
                    Way{2, {"hit1", "hita1", "object1", "backbtn", "backbtn", "obj1"}, "chocky1"},
                    Way{6, {}, "hit1"}));  // a close look

TEST(DecodeAheadBudget, HoldsWhereOneTapReachesMoreThanTheBudget) {
  Player player;
  player.startLevel(4);
  Painter painter;
  Stage& stage = player.platform.stage;
  painter.paint(stage.drawList(), stage.screen, 1920, 1080);
  painter.prepareAhead(stage.prospects(true));
  painter.finishAhead();
  EXPECT_FALSE(painter.unready(stage.prospects(true)).empty());
  EXPECT_LE(painter.decodedBytes(), ImageCache::kBudget);
  EXPECT_TRUE(painter.unready(stage.drawList()).empty());
}

}  // namespace
}  // namespace toffle
