#include <set>

#include "parlour.h"
#include "support/clues.h"
#include "support/solutions.h"
#include "support/strip_moves.h"

namespace toffle::level2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Level2, IsPlayedToTheEndScoredAndSaved) {
  for (const int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Player player(seed);
    player.startLevel(2);
    solveLevel2(player);

    const int seconds = player.game.progress.timeCount[2];
    ASSERT_GT(seconds, 0);
    const int score = static_cast<int>(50000.0 / seconds * 100);
    EXPECT_EQ(player.game.progress.gameScore[2], score);
    EXPECT_EQ(player.saved()["timeCount2"], seconds);
    EXPECT_EQ(player.saved()["gameScore2"], score);
    // Five puzzles, three uses and the filled sockets.
    const std::vector<std::string> adverts{"puzzleb2 +300", "cirpuz1",      "hitobj3",
                                           "puzzleb1 +300", "puzzleb4",     "hitobj1",
                                           "hitobj2",       "hitobj6 +300", "rrt +500"};
    EXPECT_EQ(player.interstitialMoments(), adverts);
  }
}

// The tea table, the cabinets and the casket are seen from the overview too. A copy there twinkles exactly
// while a press on it leads to where its pickup can be taken now.
TEST_F(ParlourTest, OnlyWhatCanBeTakenNowTwinkles) { playWatchingTwinkles(player, solveLevel2); }

// The row of sweets on the dresser gives the sideboard's order, so each view shows the whole row, clear of
// Options and Back, or none of it. Lit once the sideboard is open, the sweets are there to be measured.
TEST_F(ParlourTest, TheRowOfSweetsIsSeenWholeOrNotAtAll) {
  const Rect room = Rect::between(0, 0, kStageArea.width - 110, kStageArea.height);
  const auto drawn = [](const Clip& clip) { return clip.parent()->toStage().apply(clip.bounds()); };
  std::set<std::string> faults;
  player.beforeTap = [&](const Target&) {
    for (int k = 1; k <= 8; ++k) {
      for (const Clip* sweet : player.clips(numbered("balls.s", k))) {
        const Rect seen = drawn(*sweet).intersected(room);
        if (!sweet->shown() || seen.empty()) continue;
        const std::string where = numbered("sweet ", k) + " in " + player.view();
        if (seen != drawn(*sweet)) faults.insert(where + ", cut");
        for (const char* name : {"options", "backbtn"}) {
          for (const Clip* button : player.clips(name)) {
            if (button->shown() && !seen.intersected(drawn(*button)).empty())
              faults.insert(where + ", under " + name);
          }
        }
      }
    }
  };
  solveLevel2(player);
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(ParlourTest, ARestlessPlayerGetsOutToo) {
  player.press("hit10");
  player.wait(2000);
  player.press("backbtn");
  winBluePinwheel(player);
  winGreenPinwheel(player);
  winPinkPinwheel(player);

  // The overview shows everything open and empty.
  for (const char* opened : {"cupbuz", "candypuz", "cupscissor"}) EXPECT_EQ(frame(opened), 2) << opened;
  EXPECT_EQ(frame("box"), 6);
  EXPECT_EQ(frame("cupjar"), 4);
  for (const int item : {1, 2, 3, 4, 5, 6, 7, 9, 10, 13})
    EXPECT_FALSE(player.shown(numbered("object", item))) << item;

  // The sockets' delayed check finds a view that has no sockets.
  player.press("hit9");
  player.use(14, "hitobj6");
  player.use(10, "hitobj4");
  player.wait(1000);
  EXPECT_EQ(frame("hitpuzzle"), 1);
  player.use(13, "hitobj5");
  const int adverts = player.interstitials();
  player.press({"backbtn", "hit1"});
  player.wait(300);
  EXPECT_EQ(player.interstitials(), adverts + 1);

  // Leaving as the door begins to open puts that off, in whichever close-up.
  player.press({"backbtn", "hit9", "rrt.s1", "rrt.s2", "rrt.s3"});
  player.wait(500);
  for (const char* hotspot : {"hit3", "hit4", "hit5", "hit10"}) {
    player.tap(hotspot);
    player.wait(3000);
    EXPECT_FALSE(player.flag("ph16")) << hotspot;
    player.tap("backbtn");
    player.wait(20);
  }
  EXPECT_FALSE(player.reachable("hit9"));
  player.wait(800);
  EXPECT_FALSE(player.reachable("hit1"));

  // Once open, it stays open for a player who has another look round.
  player.press({"hit1", "backbtn"});
  EXPECT_EQ(frame("escapeway"), 4);
  EXPECT_TRUE(player.flag("grt"));
  player.press("hit10");
  EXPECT_FALSE(player.reachable("backbtn"));
  EXPECT_FALSE(player.reachable("options"));
  player.waitFor(Page::LevelComplete);
}

TEST_F(ParlourTest, TheWonTinKeepsItsFaceAndLeavesAGapInTheBoard) {
  player.press("hit3");
  for (const int tile : {4, 7, 2, 8, 3, 5, 6, 1}) player.press(numbered("cirpuz1.s", tile));
  const int face = frame("cirpuz1.s6");
  EXPECT_EQ(frame("obj11.op"), face);
  for (const char* way : {"backbtn", "hit3"}) {
    player.press(way);
    player.wait(200);
    EXPECT_FALSE(player.shown("cirpuz1.s1"));
    EXPECT_EQ(frame("cirpuz1.s6"), face);
    EXPECT_FALSE(player.reachable("cirpuz1.s6"));
  }
  player.select(11);
  player.press("candystick");
  EXPECT_EQ(frame("candystick1.op"), face);
}

TEST_F(ParlourTest, BackGivesTheCandyflossThatWasLeftBehindOnce) {
  winCoin(player);
  player.press({"hit4", "machinx"});
  player.use(16, "hitobj3");
  player.press("backbtn");
  EXPECT_THAT(strip(), ElementsAre(9));
  player.examine(9, {"cottoncandy1", "cottoncandy2", "cottoncandy3", "object15"}, "close11");
  player.press("hit4");
  EXPECT_FALSE(player.shown("object9"));
  player.press("backbtn");
  EXPECT_THAT(strip(), ElementsAre(15));
}

TEST_F(ParlourTest, TheCasketSolvedAgainGivesNoSecondPinwheel) {
  winGreenPinwheel(player);
  player.press("hit5");
  player.dial("puzzleb1.z", {1, 2, 3, 3, 3, 4, 1, 3});
  player.wait(300);
  EXPECT_FALSE(player.shown("object13"));
  EXPECT_THAT(strip(), ElementsAre(13));
}

TEST_F(ParlourTest, TheCasketWaitsForTheNoteToBeRead) {
  expectToWaitForItsClue(player,
                         {.allButClue =
                              [](Player& player) {
                                winCoin(player);
                                fetchNote(player);
                              },
                          .way = {"hit5"},
                          .tiles = "puzzleb1.z",
                          .answer = {1, 2, 3, 3, 3, 4, 1, 3},
                          .findClue = [](Player& player) { player.examine(15, {"cluepaper1"}, "close8"); },
                          .solved = "openarrow"});
}

TEST_F(ParlourTest, AnItemUsedUpWhileItsPanelIsOpenStaysGone) {
  pieceTicketTogether(player);
  player.press({"hit2", "hita3"});
  player.dial("puzzleb2.z", {6, 3, 8, 2});
  player.examine(17, {}, "close9");
  EXPECT_THAT(strip(), IsEmpty());
  EXPECT_FALSE(player.shown("obj17"));
  EXPECT_TRUE(player.reachable("object10"));
}

}  // namespace
}  // namespace toffle::level2
