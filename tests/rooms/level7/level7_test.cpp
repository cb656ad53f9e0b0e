// Level 7, and the order in which a zoom room's hands take their pickups.
#include "support/solutions/level7.h"

#include <gtest/gtest.h>

#include "support/solutions.h"

namespace toffle::level7 {
namespace {

// Starts a new game of level 7 for each test. The stages run by play build on one another, so
// their order is part of each test's setup.
class Level7 : public testing::Test {
 protected:
  Level7() { player.startLevel(7); }

  void play(std::initializer_list<void (*)(Player&)> stages) {
    for (const auto stage : stages) stage(player);
  }

  // The frame of what a hand holds, or 0.
  int held(int hand) const {
    const std::string path = numbered("obj", hand);
    return player.shown(path) ? player.clip(path).frame() : 0;
  }

  // Uses what the hand holds on a target that must not take it, then checks that only the
  // selection is gone. The player has to be in the target's close look already.
  void expectRefused(int hand, int target) {
    SCOPED_TRACE(numbered("target ", target));
    // Lets an earlier press finish first, so that its late effects are not taken for effects of
    // this use.
    player.wait(500);
    const int object = held(hand);
    const std::vector<std::string> flags = player.room().flags;
    useHand(player, hand, target);
    EXPECT_EQ(held(hand), object);
    EXPECT_EQ(player.room().flags, flags);
    EXPECT_FALSE(player.clip(numbered("obj", hand)).glow);
  }

  Player player;
};

TEST_F(Level7, IsSolvedInCloseLooksAndSavesTheScore) {
  player.beforeTap = [&](const Target& target) {
    if (target.path.find("baseImage") != std::string::npos) {
      EXPECT_TRUE(player.shown("pback_btn")) << target.path << " is pressed outside a close look";
    }
  };
  solveLevel7(player);

  // Five locks, and every use but the seeds, chocolate and milk. The strawberry, the matches and the
  // milkshake ask 500 or 800 ms after their use; the first two are named by the press made meanwhile.
  const std::vector<std::string> adverts{
      "hitstobj1",  "cansol2", "cansol1",   "hitstobj6",      "pback_btn +500", "cansol5",    "hitstobj7",
      "hit11 +300", "cansol4", "hitstobj9", "hitstobj4 +500", "hitstobj11",     "hitstobj11", "cansol3"};
  EXPECT_EQ(player.interstitialMoments(), adverts);
  const int seconds = player.game.progress.timeCount[7];
  ASSERT_GT(seconds, 0);
  EXPECT_EQ(player.saved()["timeCount7"], seconds);
  EXPECT_EQ(player.saved()["gameScore7"], static_cast<int>(50000.0 / seconds * 100));
}

TEST_F(Level7, NothingLooksTakeableOutOfTurn) {
  player.beforeTap = [&](const Target& target) {
    // The two checks run before each tap, so the states between the stages of the solution are
    // covered too.
    expectTwinklesOnTheNextPickups(player, target, {1, 1});
    expectNothingLooseOutOfTurn(player, target, {1, 1});
  };
  solveLevel7(player);
}

TEST_F(Level7, EveryClueComesOnShowAndTheDoorEndsTheLevelUnderTheBlocker) {
  play({openCupboard, openCart, openFridge, openStrongbox, servePenguin, windClock});
  for (const char* path : {"ma.s1", "ma.s2", "ma.s3", "place2", "fruitDrawer", "cu4.box", "clo"}) {
    // Comparing with frameCount asks for the last frame of each clip, whatever its length.
    EXPECT_EQ(player.clip(path).frame(), player.clip(path).frameCount()) << path;
  }

  lookAt(player, kDoor);
  player.dial("cansol3.s", {7, 5, 4, 2});
  // By now the door has opened, the scene is back at scale 1 and the hands are below the stage,
  // but the page is still the game's. It changes between 2150 and 2250 ms after the code.
  player.wait(1500);
  EXPECT_EQ(player.clip("door").frame(), 14);
  EXPECT_EQ(player.clip("baseImage").pose.scaleX, 1);
  EXPECT_EQ(player.clip("hand1").pose.y, 1200);
  EXPECT_TRUE(player.targets().empty());
  player.wait(650);
  EXPECT_EQ(player.game.page(), Page::Game);
  player.wait(100);
  EXPECT_EQ(player.game.page(), Page::LevelComplete);
}

TEST_F(Level7, EveryCloseLookHasItsFactorAndStaysInsideTheScene) {
  int k = 0;
  // The factors belong to looks 1 to 14 in turn.
  for (const double factor : {4, 7, 5, 6, 4, 6, 7, 11, 6, 5, 8, 5, 8, 2}) {
    lookAt(player, ++k);
    const Pose& pose = player.clip("baseImage").pose;
    EXPECT_EQ(pose.scaleX, factor) << k;
    const Rect covered = pose.matrix().apply(kStageArea);
    EXPECT_TRUE(covered.x <= 0 && covered.y <= 0 && covered.right() >= 1147 && covered.bottom() >= 659) << k;
    // cl1 is unset in the looks before kMenu. The loop goes through the looks in rising order, so
    // the flag stays set from kMenu on.
    EXPECT_EQ(player.flag("cl1"), k >= kMenu) << k;
  }
}

TEST_F(Level7, InTheOverviewAFirstTapOnlyZooms) {
  for (const auto stage : {openCupboard, openCart, openFridge, openStrongbox, servePenguin}) {
    stage(player);
    // A stage may already end in the overview, where there is no back button to press.
    if (player.shown("pback_btn")) player.press("pback_btn");
    // Leaves time for the zoom out and for movements that a stage has started, so the targets are
    // read at rest. The stages add up, which tests the overview in five states of the same game.
    player.wait(3000);
    for (const Target& target : player.targets()) {
      EXPECT_EQ(target.path.find("baseImage"), std::string::npos) << target.path;
    }
  }
}

TEST_F(Level7, AnEmptyHandTakesOnlyItsNextPickup) {
  play({openCupboard, openCart});
  lookAt(player, kCounter);
  player.press({"matchDrawer.zs1", "bananaDrawer.zs1"});

  // Before the candle and before the seeds, these wait out of sight, where no press reaches them.
  for (const auto& [look, pickup] : {std::pair{kCounter, "thing2"}, std::pair{kCupboard, "thingg5"}}) {
    lookAt(player, look);
    EXPECT_FALSE(player.reachable(pickup)) << pickup;
  }

  // Each row starts from the hands the row before has left, so the rows cannot be reordered. thing
  // pickups go to hand 1 and thingg pickups to hand 2: thingg2 gives {0, 3}, then thing1 gives {2,
  // 3}, and thing2 finds hand 1 full.
  const struct {  // NOLINT(clang-analyzer-optin.performance.Padding): four rows, in the order they read best
    Look look;
    const char* pickup;
    std::array<int, 2> held;
    bool taken;
  } presses[] = {
      {kCupboard, "thingg2", {0, 3}, true},
      {kCart, "thingg3", {0, 3}, false},  // Next, but the hand is full.
      {kCart, "thing1", {2, 3}, true},    // The other hand is free.
      {kCounter, "thing2", {2, 3}, false},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(press.pickup);
    lookAt(player, press.look);
    player.press(press.pickup);
    player.wait(500);
    // A refused pickup must stay in its place, so shown is the opposite of taken.
    EXPECT_EQ(player.shown(press.pickup), !press.taken);
    EXPECT_EQ((std::array{held(1), held(2)}), press.held);
  }
  EXPECT_EQ(player.clip("hand1").frame(), 15);
  EXPECT_EQ(player.clip("hand2").frame(), 8);
}

TEST_F(Level7, WhatTheHandsHoldLeavesEveryLocksDialsClear) {
  play({openCupboard, openCart});
  lookAt(player, kCupboard);
  player.press("thingg2");
  lookAt(player, kCart);
  player.press("thing1");
  player.wait(1000);

  // Both hands are full by now, so their bounds can be read below without asking first whether
  // they hold anything.
  const struct {
    Look look;
    int count;
    std::string dials;
  } locks[] = {{kCart, 4, "cansol1.s"},
               {kCupboard, 3, "cansol2.s"},
               {kDoor, 4, "cansol3.s"},
               {kStrongbox, 4, "cansol4.s"},
               {kFridge, 4, "cansol5.s"}};
  for (const auto& [look, count, dials] : locks) {
    lookAt(player, look);
    for (const int hand : {1, 2}) {
      const Rect held = player.target(numbered("hand", hand) + numbered(".obj", hand)).bounds;
      for (int k = 1; k <= count; ++k) {
        const Clip& dial = player.clip(numbered(dials, k));
        // The dial's bounds are relative to its parent; the parent's transform brings them into
        // the stage coordinates of the hand's bounds.
        const Rect shown = dial.parent()->toStage().apply(dial.bounds());
        EXPECT_TRUE(shown.intersected(held).empty()) << numbered(dials, k) << " lies under hand " << hand;
      }
    }
  }
}

TEST_F(Level7, ATargetThatTakesTwoObjectsRefusesTheSecondFirst) {
  play({openCupboard, openCart, openFridge});
  lookAt(player, kCounter);
  player.press({"matchDrawer.zs1", "bananaDrawer.zs1", "thingg6"});
  lookAt(player, kCart);
  player.press("thing1");
  lookAt(player, kStrongbox);
  // Target 7 takes the object of hand 1 first and that of hand 2 after it.
  expectRefused(2, 7);
  useHand(player, 1, 7);
  useHand(player, 2, 7);

  lookAt(player, kCounter);
  player.press("thing2");
  lookAt(player, kFridge);
  player.press("thingg7");
  lookAt(player, kBlender);
  // Here the order is the other way round: target 9 takes hand 2's object before hand 1's. Both
  // uses must succeed, as a hand that stays full takes no further pickup.
  expectRefused(1, 9);
  useHand(player, 2, 9);
  useHand(player, 1, 9);
  player.press("thingg8");

  lookAt(player, kPenguin);
  useHand(player, 2, 4);
  player.press({"thing3", "thingg9"});
  lookAt(player, kClock);
  expectRefused(2, 11);
}

TEST_F(Level7, NoLockOpensBeforeItsClue) {
  const struct {
    Look look;
    std::string lock;
    std::vector<int> code;
  } locks[] = {
      {kCart, "cansol1", {2, 3, 3, 2}},
      {kCupboard, "cansol2", {3, 2, 1}},
      {kDoor, "cansol3", {7, 5, 4, 2}},
      {kFridge, "cansol5", {4, 1, 18, 11}},
  };
  for (const auto& [look, lock, code] : locks) {
    lookAt(player, look);
    player.dial(lock + ".s", code);
    // An opened lock lets go of its dials, so a first dial that can still be pressed means that
    // the code was refused.
    EXPECT_TRUE(player.reachable(lock + ".s1")) << lock;
  }
  lookAt(player, kStrongbox);
  EXPECT_FALSE(player.reachable("cansol4.s1")) << "it is under the ice";
  // An empty list also shows that merely looking at these five places sets no flag.
  EXPECT_EQ(player.room().flags, std::vector<std::string>{});
}

// The back button lets taps through to the scene while it zooms out; a lock that zooms out holds them back.
TEST(Level7ZoomOut, ALockHoldsBackEveryTapUntilTheHotspotsReturn) {
  // Filled in the first pass, where the drawer can be tapped during the zoom. With the lock it is
  // no target at that moment, so the second pass taps the remembered point. The back button
  // therefore has to come first in the loop.
  std::optional<Point> drawer;
  for (const bool byLock : {false, true}) {
    SCOPED_TRACE(byLock ? "zoomed out by the lock" : "zoomed out by the back button");
    Player player;
    player.startLevel(7);
    // This look lets cansol1 accept its code; without it the same four numbers are refused.
    lookAt(player, kMenu);
    lookAt(player, kCart);
    byLock ? player.dial("cansol1.s", {2, 3, 3, 2}) : player.press("pback_btn");
    // 350 ms is partway through the 500 ms zoom out, when the drawer is still enlarged and moving,
    // so both passes must tap at the same moment for the point to fit.
    player.wait(350);
    if (!drawer) drawer = player.target("matchDrawer.zs1").point;
    player.touch(*drawer);
    // Frame 2 means that the tap opened the drawer, frame 1 that it was held back.
    EXPECT_EQ(player.clip("matchDrawer").frame(), byLock ? 1 : 2);
    const std::vector<Target> targets = player.targets();
    EXPECT_EQ(std::none_of(targets.begin(), targets.end(),
                           [](const Target& target) { return target.path.starts_with("cont_mc."); }),
              byLock);

    // 350 and 149 make 499 ms, one short of the end; the next millisecond brings back the hotspots
    // and removes the blocker.
    player.wait(149);
    EXPECT_FALSE(player.reachable("hit1"));
    player.wait(1);
    EXPECT_FALSE(player.shown("stop_mc"));
    for (int look = kMachine; look <= kCounter; ++look)
      EXPECT_TRUE(player.reachable(numbered("hit", look))) << look;
  }
}

TEST_F(Level7, TheCurtainDrawsBackOnceAndShowsTheMouse) {
  lookAt(player, kCounter);
  player.press("mouseCurtain.zs1");
  player.wait(2000);
  EXPECT_EQ(player.clip("mouseCurtain").frame(), 50);
  // With the curtain at frame 50 its press area is gone, so it cannot be drawn a second time.
  EXPECT_FALSE(player.reachable("mouseCurtain.zs1"));
}

}  // namespace
}  // namespace toffle::level7
