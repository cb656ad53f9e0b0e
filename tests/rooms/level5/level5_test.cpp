/*
 * Plays level 5 through a Player that presses named clips and lets time pass with wait, then
 * checks frames, flags, the item strip, the saved values and the page on show. Tests reach a state
 * by calling stages of the shared solution, such as getMints, or by running kStages up to a given
 * stage, and then press in an order of their own. No game is carried from one test to another: the
 * fixture builds a new Player each time, and the plain tests make their own.
 */
#include "support/solutions/level5.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/system/file_storage.h"
#include "platform/system/files.h"
#include "support/clues.h"
#include "support/solutions.h"
#include "support/strip_moves.h"

namespace toffle::bakery {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Cuts the score down to a whole number: 300 seconds give 166.67 times 100, so 16666. The time
// must be above zero, because an infinite quotient has no int value; the callers assert that
// first.
int scoreFor(int seconds) { return static_cast<int>(50000.0 / seconds * 100); }

// Reads the clips in the order of their numbers, which start at 1, so the result can be compared
// directly with a code.
std::vector<int> faces(const Player& player, const std::string& dials, int count) {
  std::vector<int> shown;
  for (int k = 1; k <= count; ++k) shown.push_back(player.clip(numbered(dials, k)).frame());
  return shown;
}

class Level5 : public testing::Test {
 protected:
  Level5() { player.startLevel(5); }

  // Plays the stages of the solution that come before this one.
  void playUpTo(void (*next)(Player&)) {
    // Stages are told apart by function address, and next itself is not run. The checked at()
    // throws once the list is used up, so a stage that is not in kStages ends the test instead of
    // reading past the end.
    for (size_t i = 0; kStages.at(i) != next; ++i) kStages[i](player);
  }

  Player player;
};

TEST(Level5PlayThrough, StoresTheScoreAndTheTime) {
  for (const int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Player player(seed);
    player.startLevel(5);
    solveLevel5(player);

    const int seconds = player.game.progress.timeCount[5];
    const nlohmann::json saved = player.saved();
    // Stops the test on a zero time, which scoreFor would otherwise divide by.
    ASSERT_GT(seconds, 0);
    EXPECT_EQ(saved["timeCount5"], seconds);
    EXPECT_EQ(saved["gameScore5"], scoreFor(seconds));
    // The five puzzles, the heart, the jar, the third can and the key, but not the sack.
    const std::vector<std::string> adverts{"puzzlee2 +300", "puzzlee4 +300", "puzzlee5 +300",
                                           "puzzlee3 +300", "hitobj1",       "puzzlee1 +300",
                                           "hitobj2",       "hitobj4",       "hitobj5"};
    // The comparison covers order and repeats, so a moment reported twice fails it too.
    EXPECT_EQ(player.interstitialMoments(), adverts);
  }
}

// Saving puts the time back to the one in the store, so the score must be worked out first.
TEST(Level5PlayThrough, ScoresTheWholeTimeThoughAnEarlierOneIsStored) {
  constexpr int kEarlier = 100;
  const TemporaryFolder folder;
  // The file is written before the Player is built, so the earlier time is there however soon the
  // store is read.
  replaceFile(folder.path() / "Vadav.json", nlohmann::json{{"timeCount5", kEarlier}}.dump());
  Player player({.dataFolder = folder.path()});
  player.startLevel(5);
  int secondsAtLastTap = 0;
  // Overwritten before each tap, so what remains is the clock just before the tap that ends the
  // level.
  player.beforeTap = [&](const Target&) { secondsAtLastTap = player.game.progress.timeCount[5]; };
  solveLevel5(player);

  // Both times accepted below then lie above the stored 100, whose score of 50000 cannot pass: 102
  // seconds give 49019.
  ASSERT_GT(secondsAtLastTap, kEarlier + 1);
  // The clock may tick once more while the door swings open.
  EXPECT_THAT(player.saved().value("gameScore5", 0),
              AnyOf(scoreFor(secondsAtLastTap), scoreFor(secondsAtLastTap + 1)));
  EXPECT_EQ(player.saved()["timeCount5"], kEarlier);
}

// The copies in the wider views show the same pickups, and twinkle exactly while a press on them leads to
// where the pickup can be taken now.
TEST_F(Level5, OnlyWhatCanBeTakenNowTwinkles) { playWatchingTwinkles(player, solveLevel5); }

TEST(Level5Code, DiffersBetweenGamesButNotBetweenLooks) {
  std::set<std::vector<int>> codes;
  for (const int seed : {1, 2, 3, 4}) {
    Player player(seed);
    player.startLevel(5);
    const std::vector<int> code = readWaffle(player);
    EXPECT_THAT(code, UnorderedElementsAre(3, 4, 5, 6));
    EXPECT_EQ(readWaffle(player), code);
    codes.insert(code);
  }
  // Two games may share a code by chance, so two different codes among the four seeds are enough.
  EXPECT_GT(codes.size(), 1);
}

TEST_F(Level5, TheOpenedFlowerLockKeepsShowingTheCode) {
  const std::vector<int> code = readWaffle(player);
  // The code has four different numbers, so the four 3s shown at first cannot be mistaken for it.
  EXPECT_THAT(faces(player, "chkco.z", 4), ElementsAre(3, 3, 3, 3));
  getMints(player);

  EXPECT_EQ(faces(player, "chkco.z", 4), code);
  EXPECT_FALSE(player.reachable("hit7"));
  player.press("hit8");
  EXPECT_EQ(faces(player, "chkco.z", 4), code);
  EXPECT_FALSE(player.reachable("hita4"));
}

TEST_F(Level5, TheHouseIsJumbledAtEveryLookAndStaysShutUntilItsPictureIsSeen) {
  player.press("hit1");
  const std::vector<int> firstLook = faces(player, "tiles.z", 9);
  // The nine tiles have only four faces, and the 4 fills six places. The match ignores order, so
  // it accepts any jumble.
  EXPECT_THAT(firstLook, UnorderedElementsAre(1, 2, 3, 4, 4, 4, 4, 4, 4));
  player.press("hita2");
  // The nine tiles are turned to 1 without the picture having been looked at, and half a second is
  // left for a lock that would open late.
  player.dial("puzzlee2.z", std::vector(9, 1));
  player.wait(500);
  EXPECT_FALSE(player.flag("openhouse"));
  player.press("backbtn");
  EXPECT_NE(faces(player, "tiles.z", 9), firstLook);
}

TEST_F(Level5, BagsAndSlicesSurviveLeavingAtEveryStep) {
  for (int bag = 1; bag <= 6; ++bag) {
    // Each bag is taken on a visit of its own, so object8 can appear after the sixth only if the
    // taken bags outlast leaving.
    player.press({"hit4", numbered("bag", bag)});
    EXPECT_FALSE(player.reachable(numbered("bag", bag)));
    player.press("backbtn");
  }
  EXPECT_TRUE(player.shown("object8"));
  player.press({"hit4", "object8", "backbtn"});
  EXPECT_FALSE(player.shown("object8"));

  std::set<int> taken;
  // The slices are taken out of number order. panelvar1 has to stay unset until the fifth, so it
  // is checked before each pickup.
  for (const int slice : {18, 14, 16, 15, 17}) {
    EXPECT_FALSE(player.flag("panelvar1"));
    player.press({"hit2", numbered("object", slice), "backbtn"});
    EXPECT_FALSE(player.shown(numbered("object", slice)));
    taken.insert(slice);
    // The icon's round shows only the slices taken, so the shape lock's order shows once it is whole.
    for (int place = 14; place <= 18; ++place) {
      // Slices 14 to 18 map to c1 to c5. After the first round only 18 is taken, so c5 has alpha 1
      // and c1 to c4 have 0.
      EXPECT_EQ(player.clip(numbered("obj14.c", place - 13)).pose.alpha, taken.contains(place) ? 1 : 0)
          << place;
    }
    player.select(14);
  }
  EXPECT_TRUE(player.flag("panelvar1"));
  // The five slices share one place in the strip, under number 14.
  EXPECT_THAT(player.room().strip, ElementsAre(8, 14));
}

TEST_F(Level5, TheBigJarMovesFromTheDoorButItsPrizeIsTakenOnlyCloseUp) {
  player.press({"hit10", "candyjar"});
  EXPECT_TRUE(player.shown("object5"));
  EXPECT_FALSE(player.reachable("object5"));
  player.press({"backbtn", "hit6", "object5", "backbtn", "hit10"});
  EXPECT_FALSE(player.shown("object5"));
}

TEST_F(Level5, BackGivesTheScoopThatWasLeftInTheSack) {
  playUpTo(getCorkscrew);
  player.press("hit5");
  EXPECT_FALSE(player.reachable("hitobj3"));
  player.press({"sacks1", "backbtn", "hit5"});
  player.use(1, "hitobj3");
  // The back button is out of reach right after the use. The player then leaves without having
  // picked up object4.
  EXPECT_FALSE(player.reachable("backbtn"));
  player.press({"backbtn", "hit5"});
  player.wait(1000);
  EXPECT_EQ(player.clip("sacks").frame(), 5);
  EXPECT_FALSE(player.shown("object4"));
  player.press("backbtn");
  // Exactly one, because the scoop could be handed over on leaving and again on the later visit.
  EXPECT_THAT(player.room().strip, Contains(4).Times(1));
}

TEST_F(Level5, AnExaminedItemShowsWhatWasDoneToItAndStaysUntilItsPrizeIsTaken) {
  const auto icon = [&](int item) { return player.clip(numbered("inventory.obj", item)).frame(); };
  getCherries(player);
  player.press({"hit4", "bag1", "bag2", "bag3", "bag4", "bag5", "bag6", "object8", "backbtn"});
  player.examine(8, {"clue2"}, "close2");
  EXPECT_EQ(icon(8), 2);
  EXPECT_THAT(player.room().strip, Contains(8));
  player.examine(8, {"object10"}, "close2");
  EXPECT_THAT(player.room().strip, Not(Contains(8)));

  getMints(player);
  getRightHalf(player);
  player.select(10);
  player.wait(500);
  player.use(9, "hitobj1");
  player.press("close3");
  player.wait(500);
  EXPECT_EQ(icon(10), 2);
  // The heart goes only when its lock opens.
  player.examine(10, {"hitclue2"}, "close3");
  EXPECT_EQ(icon(10), 3);
  EXPECT_THAT(player.room().strip, Contains(10));
}

TEST(Level5Clues, TheShapeAndIcingLocksWaitForTheirClues) {
  std::vector<std::pair<std::string, CluedPuzzle>> puzzles;
  for (const int missing : {14, 15, 16, 17, 18}) {
    // Builds two opposite actions from one condition. With 16 missing, slices(false) presses 14,
    // 15, 17 and 18, and slices(true) presses 16 alone. The inner lambda copies both values,
    // because it is stored in puzzles and run after this loop has moved on.
    const auto slices = [missing](bool theMissingOne) {
      return [missing, theMissingOne](Player& player) {
        player.press("hit2");
        for (int slice = 14; slice <= 18; ++slice) {
          if ((slice == missing) == theMissingOne) player.press(numbered("object", slice));
        }
        player.press("backbtn");
      };
    };
    puzzles.emplace_back(numbered("the shapes without slice ", missing),
                         CluedPuzzle{.allButClue = slices(false),
                                     .way = {"hit3", "hita3"},
                                     .tiles = "puzzlee3.z",
                                     .answer = {2, 1, 3, 4, 1},
                                     .findClue = slices(true),
                                     .solved = "openshape"});
  }
  puzzles.emplace_back(
      "the icing with the right half laid on the heart, but the clue under it not uncovered",
      CluedPuzzle{.allButClue =
                      [](Player& player) {
                        for (const auto stage : {getCherries, getHeart, getMints, getRightHalf})
                          stage(player);
                        player.select(10);
                        player.wait(500);
                        player.use(9, "hitobj1");
                        player.press("close3");
                        player.wait(500);
                      },
                  .way = {"hit1", "hita1"},
                  .tiles = "puzzlee1.z",
                  .answer = {2, 2, 4, 3, 1, 4},
                  .findClue = [](Player& player) { player.examine(10, {"hitclue2"}, "close3"); },
                  .solved = "opencolor"});
  for (const auto& [why, puzzle] : puzzles) {
    SCOPED_TRACE(why);
    // A new game for each puzzle, so that a clue found for one cannot open the next.
    Player player;
    player.startLevel(5);
    expectToWaitForItsClue(player, puzzle);
  }
}

TEST_F(Level5, TheCorkComesOutEvenIfThePanelIsClosedMeanwhile) {
  playUpTo(getGumdrops);
  player.press({"hit6", "candyjar", "object5"});
  player.select(5);
  player.wait(500);
  player.use(13, "hitobj2");
  // The panel is closed straight after the use, so the 900 ms pass with it shut, and the icon must
  // still get to frame 5.
  player.press("close5");
  player.wait(900);
  EXPECT_TRUE(player.reachable("backbtn"));
  EXPECT_EQ(player.clip("inventory.obj5").frame(), 5);
  player.examine(5, {"bott1", "object12"}, "close5");
  EXPECT_THAT(player.room().strip, UnorderedElementsAre(6, 11, 12));
}

TEST_F(Level5, TheCansAndTheDoorSurviveARestlessPlayer) {
  playUpTo(getKey);
  player.press("hit9");
  // object7 must stay hidden until the third can is filled, so it is checked at the start of each
  // round. Going back straight after the use leaves the can no time to fill on screen, yet it must
  // show frame 2.
  for (const auto& [sweets, can] : {std::pair{6, "can3"}, {12, "can2"}, {11, "can1"}}) {
    EXPECT_FALSE(player.shown("object7"));
    player.press("hita5");
    player.use(sweets, "hitobj4");
    player.press("backbtn");
    EXPECT_EQ(player.clip(can).frame(), 2);
  }
  EXPECT_FALSE(player.reachable("hita5"));
  player.press({"object7", "backbtn", "hit10", "hita6"});
  player.wait(200);
  EXPECT_FALSE(player.reachable("doork"));

  player.use(7, "hitobj5");
  // The knobs are pressed in a fixed order. Each is out of reach once pressed, and the back button
  // stays away until the last one is done.
  for (const char* knob : {"doork", "doork1", "doork2", "doork3", "doork4"}) {
    EXPECT_FALSE(player.reachable("backbtn"));
    player.press(knob);
    EXPECT_FALSE(player.reachable(knob));
  }
  player.press({"backbtn", "hita6", "door", "backbtn", "backbtn"});
  player.wait(500);
  EXPECT_EQ(player.view(), "bg1");
  EXPECT_THAT(player.room().strip, IsEmpty());

  player.press({"hit10", "door2"});
  EXPECT_FALSE(player.reachable("backbtn"));
  // Pins the end of the level to the millisecond: at 799 the game page is still up, at 800 it has
  // given way.
  player.wait(799);
  EXPECT_EQ(player.game.page(), Page::Game);
  player.wait(1);
  EXPECT_EQ(player.game.page(), Page::LevelComplete);
}

}  // namespace
}  // namespace toffle::bakery
