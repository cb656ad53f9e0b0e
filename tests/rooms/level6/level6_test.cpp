// Level 6, and with it the zoom-room template.
#include "support/solutions/level6.h"

#include <gtest/gtest.h>

#include "support/solutions.h"

namespace toffle::level6 {
namespace {

// Starts a new game of level 6 for each test. What a hand holds is the clip obj1 or obj2: its
// frame tells which object it is, and its glow tells that it is selected.
class Level6 : public testing::Test {
 protected:
  Level6() { player.startLevel(6); }

  // The frame of what a hand holds, or 0.
  int held(int hand) const {
    const std::string path = numbered("obj", hand);
    return player.shown(path) ? player.clip(path).frame() : 0;
  }
  bool selected(int hand) const { return player.clip(numbered("obj", hand)).glow.has_value(); }

  // The scene is pressed only in a close look, where the back button shows.
  void expectInCloseLook(const Target& target) const {
    // Only paths inside the scene are checked, so presses on the hotspots, the hands and the back
    // button pass in either view.
    if (target.path.find("baseImage") != std::string::npos) {
      EXPECT_TRUE(player.shown("pback_btn")) << target.path << " is pressed outside a close look";
    }
  }

  // The expected places come from multiplied doubles, so they are compared within a millionth
  // instead of exactly.
  void expectAt(const std::string& path, Point place) const {
    EXPECT_NEAR(player.clip(path).pose.x, place.x, 1e-6) << path;
    EXPECT_NEAR(player.clip(path).pose.y, place.y, 1e-6) << path;
  }

  Player player;
};

TEST_F(Level6, TheLongWayOpensAllFiveLocksAndSavesTheScore) {
  RoomState last;
  player.beforeTap = [&](const Target& target) {
    // Keeps the room as it was before the latest tap, so its flags can still be read after the
    // level has ended. What the last tap itself changes is not in it.
    last = player.room();
    expectInCloseLook(target);
  };
  solveLevel6(player);

  for (const char* flag : {"open1", "open2", "open3", "open4", "open5", "use3", "th4"}) {
    // Counting catches a flag entered twice as well as a missing one.
    EXPECT_EQ(std::count(last.flags.begin(), last.flags.end(), flag), 1) << flag;
  }
  // Five locks, and every use but the casket's.
  const std::vector<std::string> adverts{"canpu1", "hitstobj1", "canpu2",    "hitstobj2", "canpu5",
                                         "canpu3", "canpu4",    "hitstobj4", "hitstobj5"};
  EXPECT_EQ(player.interstitialMoments(), adverts);
  const int seconds = player.game.progress.timeCount[6];
  ASSERT_GT(seconds, 0);
  EXPECT_EQ(player.saved()["timeCount6"], seconds);
  EXPECT_EQ(player.saved()["gameScore6"], static_cast<int>(50000.0 / seconds * 100));
}

// Each lock is tried as soon as the one before it has opened, with every earlier clue found but its own.
TEST_F(Level6, EachDialLockRefusesItsCodeUntilItsClueIsFound) {
  // Stays null in the first round, where there is no earlier look to go back to.
  const DialLockStage* previous = nullptr;
  for (const DialLockStage& stage : dialLockStages()) {
    SCOPED_TRACE(stage.lock);
    const std::string firstDial = stage.lock + ".s1";
    lookAt(player, stage.look);
    // The whole list is compared after the refused code, so the try may not set some other flag
    // either.
    const std::vector<std::string> flags = player.room().flags;
    player.dial(stage.lock + ".s", stage.code);
    player.wait(300);
    EXPECT_EQ(player.room().flags, flags);
    EXPECT_TRUE(player.reachable(firstDial));

    // The search for the clue starts from the look of the lock opened last, so the player goes
    // back there first.
    if (previous) lookAt(player, previous->look);
    stage.findClue(player);
    // The dials keep the code. Turned right round, the first one enters it again.
    lookAt(player, stage.look);
    player.press(firstDial);
    player.dial(stage.lock + ".s", stage.code);
    player.wait(300);
    // The flag takes its number from the last character of the lock's name: canpu3 sets open3.
    EXPECT_TRUE(player.flag(std::string("open") + stage.lock.back()));
    EXPECT_FALSE(player.reachable(firstDial));
    previous = &stage;
  }
}

TEST_F(Level6, TheShortWayGoesThroughTheHatch) {
  player.beforeTap = [this](const Target& target) {
    expectInCloseLook(target);
    expectTwinklesOnTheNextPickups(player, target, {2, 2});
  };
  openLeftCupboard(player);
  fetchLantern(player);
  EXPECT_EQ(player.clip("cup3").frame(), 1);
  EXPECT_EQ(player.clip("li").frame(), 1);
  // Selecting what hand 2 holds is enough to move li from frame 1 to 2, before it is used on
  // anything.
  player.press("obj2");
  EXPECT_EQ(player.clip("li").frame(), 2);
  player.press("hitstobj5");

  // Taps must be shut out well before the level ends. The page then changes between 1400 and 1500
  // ms after these 40 frames.
  player.wait(40 * kFrameTime);
  EXPECT_TRUE(player.targets().empty());
  player.wait(1400);
  EXPECT_EQ(player.game.page(), Page::Game);
  player.wait(100);
  EXPECT_EQ(player.game.page(), Page::LevelComplete);
}

TEST_F(Level6, StaysBlockedWhenTheLanternIsHungDuringAZoomOut) {
  openLeftCupboard(player);
  fetchLantern(player);
  player.press({"obj2", "pback_btn", "hitstobj5"});
  // Twice the 500 ms a zoom out takes, so its end has passed and has neither lifted the blocker
  // nor brought back the hotspots. The hand is at 1200, below the lower edge of the stage at 659.
  player.wait(1000);
  EXPECT_TRUE(player.shown("stop_mc"));
  EXPECT_FALSE(player.shown("hit1"));
  EXPECT_EQ(player.clip("hand2").pose.y, 1200);
  player.waitFor(Page::LevelComplete);
}

TEST_F(Level6, EveryCloseLookCentresItsHotspotAndStaysInsideTheScene) {
  int k = 0;
  // The factors belong to hit1 to hit10 in turn, so the order of the list matters.
  for (const double factor : {3.5, 7.0, 7.0, 10.0, 8.0, 10.0, 9.0, 11.0, 2.0, 8.0}) {
    const std::string hotspot = numbered("hit", ++k);
    SCOPED_TRACE(hotspot);
    const Point centre = player.clip(hotspot).position();
    player.press(hotspot);
    // The zoom in lasts exactly 1000 ms: one millisecond earlier the blocker is still up and the
    // back button takes no press.
    player.wait(999);
    EXPECT_TRUE(player.targets("cont_mc.pback_btn").empty());
    EXPECT_TRUE(player.shown("stop_mc"));
    player.wait(1);

    const Clip& scene = player.clip("baseImage");
    EXPECT_EQ(scene.pose.scaleX, factor);
    EXPECT_EQ(scene.look, hotspot);
    EXPECT_EQ(player.view(), "") << "a close look is no view";
    // 573.5 and 329.5 are half of 1147 and 659, the middle of the stage. With factor 7 and a
    // hotspot at (500, 300) the scene moves to (-2926.5, -1770.5), and 7 * 500 - 2926.5 is 573.5
    // again.
    expectAt("baseImage", {573.5 - factor * centre.x, 329.5 - factor * centre.y});
    // The enlarged scene must still reach all four edges. At factor 2 that needs a hotspot at x
    // 286.75 or more, since 573.5 - 2 * 286.75 is 0.
    const Rect covered = scene.pose.matrix().apply(kStageArea);
    EXPECT_TRUE(covered.x <= 0 && covered.y <= 0 && covered.right() >= 1147 && covered.bottom() >= 659);
    expectAt("hand1", {452, 716});
    expectAt("hand2", {780, 716});
    // The flag appears in the look numbered kSamples and stays set in the later ones, as the loop
    // goes through them in rising order.
    EXPECT_EQ(player.flag("cl1"), k >= kSamples);

    player.press("pback_btn");
    // Going back takes 500 ms, and the hotspot returns only at the end.
    player.wait(499);
    EXPECT_FALSE(player.shown(hotspot));
    player.wait(1);
    EXPECT_EQ(scene.look, "");
    expectAt("baseImage", {0, 0});
    expectAt("hand1", {514, 616});
    expectAt("hand2", {750, 616});
  }
}

TEST_F(Level6, InTheOverviewAFirstTapOnlyZooms) {
  openLeftCupboard(player);
  player.press("pback_btn");
  player.wait(500);
  // A scene clip among the targets would take the first tap, and the tap would act on it instead
  // of zooming.
  for (const Target& target : player.targets()) {
    EXPECT_EQ(target.path.find("baseImage"), std::string::npos) << target.path;
  }
}

TEST_F(Level6, StarsGatherOnTheWheelEvenWhileItFliesIn) {
  openLeftCupboard(player);
  // The presses follow one another with no wait between them; the hands are checked only after a
  // second has passed.
  player.press({"cup1.zs1", "thin5", "thin1", "thingg2"});
  player.wait(1000);
  EXPECT_EQ(player.clip("hand1").frame(), 6);
  EXPECT_EQ(player.clip("hand2").frame(), 15);
  EXPECT_EQ(held(1), 2);
  EXPECT_EQ(held(2), 3);
  lookAt(player, kOwls);
  player.press("thin3");
  int k = 0;
  // yp1, yp3 and yp5 are lit for thin1, thin3 and thin5, the three that were pressed, although
  // thin3 came much later than the others.
  for (const double alpha : {1, 0, 1, 0, 1})
    EXPECT_EQ(player.clip(numbered("yp", ++k)).pose.alpha, alpha) << k;
}

TEST_F(Level6, ARefusedUseOnlyDropsTheSelection) {
  openLeftCupboard(player);
  player.press({"thin5", "thingg2", "obj1", "obj2"});
  // Selecting the second hand's object drops the selection of the first, so only one can be used
  // at a time.
  EXPECT_FALSE(selected(1));
  EXPECT_TRUE(selected(2));

  // Hand 1 holds the object of frame 2 and hand 2 that of frame 3 throughout. A refusal changes
  // nothing in the hands, so the rows do not depend on one another.
  const struct {
    const char* why;
    Look look;
    int hand;
    int target;
  } refusals[] = {
      {"the wheel lacks stars", kPress, 1, 1},
      {"the other hand's target", kPress, 2, 1},
      {"the other hand's target, for an object of this frame", kGramophone, 2, 2},
      {"a later object's target", kGramophone, 1, 2},
      {"a later object's target", kWindow, 2, 5},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.why);
    lookAt(player, refusal.look);
    const std::vector<std::string> flags = player.room().flags;
    useHand(player, refusal.hand, refusal.target);
    EXPECT_EQ(player.room().flags, flags);
    EXPECT_EQ(held(refusal.hand), refusal.hand == 1 ? 2 : 3);
    EXPECT_FALSE(selected(refusal.hand));
  }
  // The last refused use has dropped the selection, so this press is made with nothing selected.
  lookAt(player, kTrunk);
  player.press("hitstobj4");
  EXPECT_FALSE(player.flag("use4")) << "nothing is selected";
}

// A lock's tile half under a hand would take presses meant for it, and the bells are counted.
TEST_F(Level6, WhatTheHandsHoldLeavesEveryLocksTilesClear) {
  const auto expectClear = [&](Look look, const std::string& tiles, int count) {
    SCOPED_TRACE(tiles);
    lookAt(player, look);
    for (const int hand : {1, 2}) {
      const std::string held = numbered("hand", hand) + numbered(".obj", hand);
      if (!player.shown(held)) continue;
      // The area that takes the press is compared, not the drawn object. The tile's bounds are in
      // its parent's coordinates, so they go through the parent's transform to be in stage
      // coordinates too.
      const Rect touched = player.target(held).bounds;
      for (int k = 1; k <= count; ++k) {
        const Clip& tile = player.clip(numbered(tiles, k));
        const Rect shown = tile.parent()->toStage().apply(tile.bounds());
        EXPECT_TRUE(shown.intersected(touched).empty()) << numbered(tiles, k) << " lies under hand " << hand;
      }
    }
  };
  // The first lock is checked with what is held at that point; the other four are checked after
  // thingg2 has been taken.
  lookAt(player, kMouse);
  player.press("thin2");
  expectClear(kDresser, "canpu1.s", 4);
  openLeftCupboard(player);
  player.press("thingg2");
  player.wait(1000);
  for (const auto& [look, tiles, count] : {std::tuple{kDresser, "canpu2.s", 5},
                                           {kSafe, "canpu3.s", 4},
                                           {kTrunk, "canpu4.s", 8},
                                           {kBells, "canpu5.s", 8}}) {
    expectClear(look, tiles, count);
  }
}

TEST_F(Level6, TheShutTrunkLetsOnlyItsHatchThrough) {
  openLeftCupboard(player);
  player.press("thingg2");
  lookAt(player, kTrunk);
  player.press("obj2");
  const Rect parcel = player.target("hitstobj4").bounds;
  // touch goes to a bare point, 10 units in from the corner of the parcel's bounds, so the tap
  // does not depend on the spot where the target itself would be pressed.
  player.touch({parcel.x + 10, parcel.y + 10});
  EXPECT_FALSE(player.flag("use4"));
}

}  // namespace
}  // namespace toffle::level6
