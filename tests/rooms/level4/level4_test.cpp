/*
 * Plays level 4 to its end and then strains it by leaving close-ups between steps, using items too
 * early and tilting the device. The Booth fixture starts the level, and its play helper strings
 * together stretches of the solution to reach the state a test needs. Tests then check frames,
 * counters, flags and the strip, often after comeBack has left and re-entered a close-up. Since
 * later stretches use what earlier ones won, their order matters.
 */
#include "support/solutions/level4.h"

#include <gmock/gmock.h>

#include "support/solutions.h"
#include "support/strip_moves.h"

namespace toffle::level4 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(Level4, PlaysToTheEndOnSeveralSeeds) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    Player player(seed);
    player.startLevel(4);
    solveLevel4(player);
    const int seconds = player.game.progress.timeCount[4];
    ASSERT_GT(seconds, 0);
    // A tolerance of 1 allows for the fraction lost in a whole-number score: 300 seconds give
    // 16666.67 here.
    EXPECT_NEAR(player.game.progress.gameScore[4], 5000000.0 / seconds, 1);
    EXPECT_EQ(player.saved()["gameScore4"], player.game.progress.gameScore[4]);
    EXPECT_EQ(player.saved()["timeCount4"], seconds);
    // The tiles, the heart door, the sack, the rabbit and the ices.
    const std::vector<std::string> adverts{"swap1", "hitobj1", "hitobj3", "hitobj4", "puzzled1"};
    EXPECT_EQ(player.interstitialMoments(), adverts);
  }
}

class Booth : public testing::Test {
 protected:
  Booth() { player.startLevel(4); }

  // Runs the stretches in the order listed, on the one shared player, so each starts from what the
  // previous one left.
  void play(std::initializer_list<void (*)(Player&)> stretches) {
    for (const auto stretch : stretches) stretch(player);
  }
  // The cone precedes the ticket because the ticket lies inside it, and the jars precede the coins
  // for the same reason.
  void takeAllPops() {
    play({takeTrunkPop, takeCone, takeTicket, takeFlossPop, takeJars, takeCoins, takeMachinePop});
  }
  void comeBack(const std::string& hotspot) { player.press({"backbtn", hotspot}); }
  // Reads the first copy when several clips share the path, so the path must match at least one
  // clip.
  int frameOf(const std::string& path) const { return player.clips(path).at(0)->frame(); }
  void tilt(Acceleration reading, int times = 1) {
    while (times-- > 0) player.platform.accelerometer.emit(reading);
  }

  Player player;
};

// The copies in the wider views show the same pickups, and twinkle exactly while a press on them leads to
// where the pickup can be taken now.
TEST_F(Booth, OnlyWhatCanBeTakenNowTwinkles) { playWatchingTwinkles(player, solveLevel4); }

TEST_F(Booth, TiltingTipsTheConeOnlyWhileItIsOpenAndExamined) {
  constexpr Acceleration kFlat{0, 0, 1};
  takeCone(player);
  player.select(13);
  // The cone is in the open panel but still closed, so a reading that would later tip it has no
  // effect.
  tilt(kFlat);
  EXPECT_EQ(frameOf("coneice"), 1);

  player.press("cone1");
  // The pairs run in sequence, each frame building on the last. The length of the reading fits the
  // results, not its sum: {0.1, 0.5, 0.5} has length 0.71 and does nothing, {0.3, 0.5, 0.5} has
  // 0.77 and tips one frame, and so does {0, 0, 1} with its smaller sum.
  const std::pair<Acceleration, int> readings[] = {
      {{0.2, 0.2, 0.2}, 2}, {{0.1, 0.5, 0.5}, 2}, {{0.3, 0.5, 0.5}, 3}, {kFlat, 4}, {{0, 1, 0}, 5}};
  for (const auto& [reading, frame] : readings) {
    tilt(reading);
    EXPECT_EQ(frameOf("coneice"), frame);
  }

  player.press("close6");
  player.wait(500);
  tilt(kFlat);
  EXPECT_EQ(frameOf("coneice"), 5);
  EXPECT_EQ(frameOf("inventory.obj13"), 2);

  // Emptied but with its ticket left inside, the cone stays in the strip and looks emptied.
  player.select(13);
  // Nine readings from frame 5 are more than needed; the cone must stop at 7 and not run past it.
  tilt(kFlat, 9);
  EXPECT_EQ(frameOf("coneice"), 7);
  player.press("close6");
  player.wait(500);
  EXPECT_EQ(frameOf("inventory.obj13"), 7);
  EXPECT_THAT(player.room().strip, ElementsAre(13));

  player.select(13);
  player.press({"object14", "close6"});
  player.wait(500);
  EXPECT_THAT(player.room().strip, ElementsAre(14));
}

TEST_F(Booth, AConePutDownHalfWayCanBeFinishedByAPress) {
  takeCone(player);
  player.select(13);
  player.press("cone1");
  // Three readings take the cone from frame 2 to 5, short of the 7 at which it is empty. Pressing
  // cone2 does the rest.
  tilt({0, 0, 1}, 3);
  player.press({"cone2", "object14"});
  EXPECT_THAT(player.room().strip, Contains(14));
}

TEST_F(Booth, ThePrizeDialsNeedTheTicketReadAndStayOpenIfLeftAtOnce) {
  play({takeCone, takeTicket});
  player.press("hit3");
  player.dial("cotton.z", {1, 3, 2, 4});
  // The dials already show the answer, but with the ticket unread nothing is solved.
  EXPECT_FALSE(player.flag("ph19"));

  player.examine(14, {"cluesc"}, "close7");
  player.press("cotton.z1");
  player.dial("cotton.z", {1, 3, 2, 4});
  EXPECT_THAT(player.room().strip, IsEmpty());
  player.press("backbtn");
  // The player has left before the opening was over. Waiting shows that it does not pull the view
  // away from bg1, and object9 can be taken on return.
  player.wait(1000);
  EXPECT_EQ(player.view(), "bg1");
  player.press({"hit4", "object9"});
  EXPECT_THAT(player.room().strip, ElementsAre(8));
}

TEST_F(Booth, PopsAndCoinsCannotBeSpentUntilAllThreeAreHeld) {
  play({takeTrunkPop, takeJars});
  // Leaves object16 in the panel, so two coins are held and item 2 stays in the strip. Coins share
  // slot 15 and pops slot 8, which is why the counters, not the strip, show that nothing was
  // spent.
  player.examine(2, {"jar1", "jar2", "jar3", "jar4", "jar5", "jar6", "object17", "object15"}, "close2");
  EXPECT_FALSE(player.shown("obj2.object17"));
  EXPECT_TRUE(player.shown("obj2.object16"));

  player.press("hit9");
  player.use(15, "hitobj5");
  comeBack("hit8");
  player.use(8, "hitobj6");
  EXPECT_EQ(player.clip("coin_txt").text, "2");
  EXPECT_EQ(player.clip("pop_txt1").text, "1");
  EXPECT_THAT(player.room().strip, ElementsAre(8, 2, 15));
}

TEST_F(Booth, LeavingTheCoinMachineAtEachStepLosesNothing) {
  play({takeJars, takeCoins});
  player.press("hit9");
  for (int coin = 1; coin <= 3; ++coin) {
    // Read before the coin goes in: 3, 2 and then 1 in hand.
    EXPECT_EQ(player.clip("coin_txt").text, std::to_string(4 - coin));
    player.use(15, "hitobj5");
    comeBack("hit9");
    // A coin that is in but not yet turned keeps the slot closed after leaving, so a second one
    // cannot follow before its click.
    EXPECT_FALSE(player.shown("hitobj5"));
    player.press(numbered("click", coin));
    EXPECT_FALSE(player.reachable("backbtn"));
    comeBack("hit9");
  }
  for (const char* next : {"lollys", "lollys1", "object10"}) {
    player.press(next);
    comeBack("hit9");
  }
  EXPECT_FALSE(player.shown("object10"));
  EXPECT_THAT(player.room().strip, ElementsAre(8));
}

TEST_F(Booth, LeavingTheStandAndTheSackAtEachStepLosesNothing) {
  takeAllPops();
  player.press("hit8");
  // hitpop keeps the number of pops placed: frame 2 after the first, 3 after the second. hit13
  // stays out of reach until the third is in.
  for (const int frame : {2, 3}) {
    player.use(8, "hitobj6");
    player.press("backbtn");
    EXPECT_FALSE(player.reachable("hit13"));
    player.press("hit8");
    EXPECT_EQ(frameOf("hitpop"), frame);
  }
  player.use(8, "hitobj6");
  EXPECT_FALSE(player.reachable("backbtn"));
  // The third pop withholds Back and returns to bg1 by itself after a delay. The later wait of
  // 1000 in s10 shows that this happens once and not on a second visit.
  player.wait(600);
  EXPECT_EQ(player.view(), "bg1");
  player.press("hit8");
  player.wait(1000);
  EXPECT_EQ(player.view(), "s10");
  player.press("backbtn");

  takeScissors(player);
  player.press("hit11");
  player.use(12, "hitobj3");
  EXPECT_FALSE(player.reachable("backbtn"));
  comeBack("hit11");
  player.press("object4");
  comeBack("hit11");
  EXPECT_FALSE(player.shown("object4"));
  EXPECT_THAT(player.room().strip, ElementsAre(4));
}

TEST_F(Booth, NoViewShowsWhatHasBeenTakenOrOffersAWayThatIsSpent) {
  takeAllPops();
  play({lightWheel, takeScissors, takeLetter});
  // Checks whichever view is current when called, so it runs on the overview first and then inside
  // each of the 13 close-ups.
  const auto expectNothingLeft = [&] {
    for (int item = 1; item <= 17; ++item)
      EXPECT_FALSE(player.shown(numbered("object", item))) << item << " in " << player.view();
    // The tiles, the heart door and the star hatch are done with; only the ices are still to come.
    for (const char* spent : {"hita1", "hita2", "hita3"})
      EXPECT_FALSE(player.reachable(spent)) << spent << " in " << player.view();
  };
  expectNothingLeft();
  for (int hotspot = 1; hotspot <= 13; ++hotspot) {
    player.press(numbered("hit", hotspot));
    expectNothingLeft();
    player.press("backbtn");
  }
  player.press("hit12");
  EXPECT_TRUE(player.reachable("hita4"));
}

TEST_F(Booth, TheDoorsRememberEachStepAndSaveBeforeTheScoreExists) {
  takeAllPops();
  play({lightWheel, takeScissors, takeLetter});
  player.examine(5, {"clues1"}, "close4");
  player.press({"hit12", "hita4"});
  for (int ice = 1; ice <= 6; ++ice) player.press(numbered("puzzled1.s", ice));
  EXPECT_THAT(player.room().strip, Not(Contains(5)));
  // Leaves and re-enters between the two doors: way2 must be ready without pressing way3 again.
  player.press({"backbtn", "way3"});
  comeBack("hit12");
  player.press("way2");

  // The end takes 800, and for that long nothing can be pressed. The score already exists in
  // memory, while the save has the time but no score; value with a default of 0 also covers a key
  // not yet written.
  player.wait(799);
  EXPECT_THAT(player.targets(), IsEmpty());
  EXPECT_GT(player.game.progress.gameScore[4], 0);
  EXPECT_GT(player.saved().value("timeCount4", 0), 0);
  EXPECT_EQ(player.saved().value("gameScore4", 0), 0);
  player.wait(1);
  EXPECT_EQ(player.game.page(), Page::LevelComplete);
}

}  // namespace
}  // namespace toffle::level4
