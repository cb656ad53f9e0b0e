/*
 * Plays level 3 through its solution stages and checks that progress survives leaving, returning
 * and doing things in another order. Most tests share a fixture whose player has just started the
 * level, and stages such as winStar or solveClock bring it to the point under test. From there a
 * test presses, waits and reads clip frames, flags, the current view and the strip. Timed steps
 * are checked on both sides of their delay, and the last tests follow the clock and the options
 * panel across the end of the level.
 */
#include "support/solutions/level3.h"

#include <gmock/gmock.h>

#include "support/clues.h"
#include "support/solutions.h"
#include "support/strip_moves.h"

namespace toffle::level3 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test a fresh player at the start of level 3. The two longer helpers expect a
// position: expectEveryViewToAgree must be called on the overview, and escapeWithOptionsOpen on a
// level where nothing has been won yet.
class Level3 : public testing::Test {
 protected:
  Level3() { player.startLevel(3); }

  int frame(const std::string& path) const { return player.clip(path).frame(); }

  // Furniture at the edge of a close-up must stand as it does on the overview, and nothing taken may return.
  void expectEveryViewToAgree() {
    // These frames are the reference for the close-ups, so they have to be read before the first
    // hotspot is pressed.
    std::map<std::string, int> overview;
    for (const char* name :
         {"toys", "cupboard1", "symbolframe1", "cupboard2", "ck1", "clockpuz", "target1", "escapeway"})
      overview[name] = frame(name);
    for (int k = 1; k <= 9; ++k) {
      // Some ways exist for part of the level, as hit9 does, so a hotspot that cannot be reached
      // now is skipped instead of failing the check.
      if (!player.reachable(numbered("hit", k))) continue;
      player.press(numbered("hit", k));
      for (const auto& [name, expected] : overview) {
        // A view may hold no copy of a piece or several; with none, the loop checks nothing.
        for (const Clip* clip : player.clips(name))
          EXPECT_EQ(clip->frame(), expected) << name << " in " << player.view();
      }
      for (int item = 1; item <= 8; ++item) {
        EXPECT_FALSE(player.flag(numbered("n", item)) && player.shown(numbered("object", item)))
            << item << " in " << player.view();
      }
      player.press("backbtn");
    }
  }

  // Opens the options between the last press of the level and its end, and lets the score be computed.
  void escapeWithOptionsOpen() {
    // The door key comes last because it takes the three tokens: winning it replaces 13, 12 and 16
    // in the strip with 15.
    for (const auto stage : {winStar, winFlower, winHeart, winDoorKey}) stage(player);
    player.press("hit8");
    player.use(15, "hitobj2");
    player.press({"handlekk", "handlek", "options"});
    player.wait(600);
    // A failed ASSERT leaves just this helper, not the test that called it. Callers therefore wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_GT(player.game.progress.gameScore[3], 0);
    ASSERT_TRUE(player.reachable("closeOp"));
  }

  Player player;
};

// A copy in a wider view twinkles exactly while a press on it leads to where its pickup can be taken now.
TEST_F(Level3, OnlyWhatCanBeTakenNowTwinkles) { playWatchingTwinkles(player, solveLevel3); }

// Uses TEST instead of the fixture because each seed needs a Player of its own.
TEST(Level3PlayThrough, EndsWithItsScoreSaved) {
  for (const int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Player player(seed);
    player.startLevel(3);
    solveLevel3(player);

    const int seconds = player.game.progress.timeCount[3];
    ASSERT_GT(seconds, 0);
    // The cast drops the fraction: 300 seconds give 166.66… * 100, stored as 16666. The assertion
    // above keeps the divisor from being zero.
    const int score = static_cast<int>(50000.0 / seconds * 100);
    EXPECT_EQ(player.game.progress.gameScore[3], score);
    EXPECT_EQ(player.saved()["timeCount3"], seconds);
    EXPECT_EQ(player.saved()["gameScore3"], score);
    // Three boards, the dart, the tokens and the door.
    const std::vector<std::string> adverts{"swap",     "hitobj1",      "buzzlec2 +3100",
                                           "puz +500", "hitobj3 +300", "hitobj2"};
    EXPECT_EQ(player.interstitialMoments(), adverts);
  }
}

TEST_F(Level3, BranchesPlayInReverseAndEveryViewKeepsUp) {
  EXPECT_FALSE(player.reachable("hit9"));
  // The tokens are won in the opposite order to escapeWithOptionsOpen, which shows that the three
  // branches do not depend on one another. The strip then lists them in the order they were won.
  for (const auto stage : {winHeart, winFlower, winStar}) {
    stage(player);
    expectEveryViewToAgree();
  }
  EXPECT_THAT(player.room().strip, ElementsAre(13, 12, 16));
  winDoorKey(player);
  EXPECT_THAT(player.room().strip, ElementsAre(15));
  expectEveryViewToAgree();

  // With the key won, the three inner close-ups are finished, so their ways in must be gone from
  // the outer views.
  for (const auto& [outer, inner] : {std::pair{"hit3", "hita1"}, {"hit6", "hita2"}, {"hit7", "hita3"}}) {
    player.press(outer);
    EXPECT_FALSE(player.reachable(inner)) << inner;
    player.press("backbtn");
  }

  // The door remembers its bolt.
  player.press("hit8");
  // Using the key holds Back until handlekk is pressed. After that the player may leave, and on
  // return handlek alone is left to press.
  player.use(15, "hitobj2");
  EXPECT_FALSE(player.reachable("backbtn"));
  player.press({"handlekk", "backbtn"});
  expectEveryViewToAgree();
  player.press("hit8");
  EXPECT_FALSE(player.reachable("handlekk"));
  player.press("handlek");
  EXPECT_FALSE(player.shown("backbtn"));
  player.waitFor(Page::LevelComplete);
}

TEST_F(Level3, ToysNeedTheSweetsSortedAndTheDiaryPage) {
  player.press({"hit2", "object1", "object2", "backbtn", "hit3", "hita1"});
  player.examine(2, {"colorbottle", "object10"}, "close2");
  EXPECT_FALSE(player.reachable("toys.z1"));
  player.arrange("swap.z", {6, 5, 3, 2, 4, 1});
  // Pressed before the diary page is read, these three leave the view at s4. Two presses of
  // toys.z1 after the reading finish the toys, with none of the three repeated.
  player.press({"backbtn", "hita1", "toys.z2", "toys.z3", "toys.z5"});
  EXPECT_EQ(player.view(), "s4");

  player.examine(1, {"diary1", "diary2", "object9"}, "close1");
  player.press({"toys.z1", "toys.z1"});
  EXPECT_EQ(player.view(), "s3");
  EXPECT_TRUE(player.reachable("object4"));
  EXPECT_THAT(player.room().strip, IsEmpty());
}

TEST_F(Level3, APanelShowsHowFarItGotAndGivesUpItsItemOnlyOnceUsed) {
  player.press({"hit2", "object1", "object2", "backbtn"});
  // Marks an icon that should have left the strip. Zero cannot be mistaken for an expected frame,
  // since those in the table start at 1.
  constexpr int kGone = 0;
  const struct {
    int item;
    int panel;
    std::vector<std::string> presses;
    int iconFrame;
    std::vector<int> strip;
  } visits[] = {
      {1, 1, {"diary1"}, 2, {1, 2}},
      {1, 1, {"diary2"}, 3, {1, 2}},
      {2, 2, {}, 1, {1, 2}},
      {1, 1, {"object9"}, kGone, {2, 9}},
      {9, 3, {}, 1, {2, 9}},  // The page stays until its lock has used it.
      {2, 2, {"colorbottle", "object10"}, kGone, {9, 10}},
      {10, 4, {}, 1, {9, 10}},
  };
  // The rows are one continuous story and cannot be reordered: diary2 in the second needs diary1
  // from the first. When object9 is taken, item 1 goes and the strip turns from {1, 2} into {2,
  // 9}. Item and panel numbers differ, as with item 9 in panel 3.
  for (const auto& visit : visits) {
    SCOPED_TRACE(testing::PrintToString(visit.item) + testing::PrintToString(visit.presses));
    player.select(visit.item);
    player.wait(500);
    for (const std::string& part : visit.presses) player.press(part);
    player.press(numbered("close", visit.panel));
    player.wait(500);
    EXPECT_EQ(player.room().strip, visit.strip);
    const std::string icon = numbered("obj", visit.item);
    if (visit.iconFrame == kGone) {
      EXPECT_FALSE(player.shown(icon));
    } else {
      EXPECT_EQ(frame(icon), visit.iconFrame);
    }
  }
}

TEST_F(Level3, TheClockWaitsForItsCardToBeRead) {
  expectToWaitForItsClue(player, {.allButClue = fetchClockCard,
                                  .way = {"hit6", "hita2"},
                                  .tiles = "buzzlec2.s",
                                  .answer = {4, 1, 5, 6, 2, 3},
                                  .swaps = true,
                                  .findClue = [](Player& player) { player.examine(11, {"clues"}, "close6"); },
                                  .solved = "openrotswap"});
}

TEST_F(Level3, ClockLeftWhileOpeningStillGivesItsRoseOnce) {
  solveClock(player);
  // The clock is still opening after 3000 and Back is withheld; 200 more bring it to frame 2,
  // where the player can walk off through hit9.
  player.wait(3000);
  EXPECT_FALSE(player.reachable("backbtn"));
  player.wait(200);
  ASSERT_EQ(frame("clockpuz"), 2);

  player.press("hit9");
  EXPECT_EQ(frame("clockpuz"), 3);
  player.press("object6");
  // Gives anything still pending from the opening time to run. It must neither set ph20 nor, after
  // Back, put the clock or the rose back.
  player.wait(1000);
  EXPECT_FALSE(player.flag("ph20"));
  player.press("backbtn");
  player.wait(500);
  EXPECT_EQ(frame("clockpuz"), 3);
  EXPECT_FALSE(player.shown("object6"));
  EXPECT_TRUE(player.reachable("hit1"));
  EXPECT_THAT(player.room().strip, ElementsAre(6));
}

TEST_F(Level3, DollsHouseUnboltsAfterTheThirdTokenEvenIfThePlayerWalksOff) {
  for (const auto stage : {winStar, winFlower, winHeart}) stage(player);
  player.press({"hit7", "hita3"});
  player.use(12, "hitobj3");
  player.use(13, "hitobj3");
  // Longer than the 300 after which the third token opens the house, so two tokens are shown not
  // to start it. ck1 and ck3 are then on frame 2 while ck2 stays on 1.
  player.wait(400);
  player.press("backbtn");
  EXPECT_THAT((std::array{frame("ck1"), frame("ck2"), frame("ck3")}), ElementsAre(2, 1, 2));
  EXPECT_FALSE(player.shown("handle"));

  player.press("hita3");
  player.use(16, "hitobj3");
  // Two steps back leave the house behind before the delay has run out. When it does, the view
  // changes to s9 by itself, and the handle is pressed from there.
  player.press({"backbtn", "backbtn"});
  EXPECT_FALSE(player.reachable("handle"));
  player.wait(300);
  EXPECT_EQ(player.view(), "s9");
  player.press({"handle", "backbtn", "hit7", "object8"});
  EXPECT_THAT(player.room().strip, ElementsAre(8));
}

TEST_F(Level3, OptionsOpenAtTheEndLeaveTheLevelCompletePageAlive) {
  ASSERT_NO_FATAL_FAILURE(escapeWithOptionsOpen());
  player.waitFor(Page::LevelComplete);
  EXPECT_FALSE(player.shown("stopPanel"));
  player.press("nextbtnn");
  player.waitFor(Page::Levels);
}

TEST_F(Level3, OptionsClosedAfterTheScoreLeaveNoClockRunning) {
  ASSERT_NO_FATAL_FAILURE(escapeWithOptionsOpen());
  const int seconds = player.game.progress.timeCount[3];
  player.press("closeOp");
  player.waitFor(Page::LevelComplete);
  // Waiting here and again after the next page would let a clock left running by closing the
  // options add seconds to the count, in memory or in the save.
  player.wait(3000);
  player.press("nextbtnn");
  player.wait(3000);
  EXPECT_EQ(player.game.progress.timeCount[3], seconds);
  EXPECT_EQ(player.saved()["timeCount3"], seconds);
}

}  // namespace
}  // namespace toffle::level3
