// The six modules as the build has baked them, through the default address and digests.
#include <gmock/gmock.h>

#include <random>

#include "support/solutions.h"

namespace toffle {
namespace {

TEST(Modules, AllSixArePlayedToTheGameEndPage) {
  Player player;
  for (int level = kFirstModule; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    if (level > kFirstModule) player.press("nextbtnn");
    player.startLevel(level);
    player.wait(20000);
    solveModule(player);
  }
  int score = 0;
  int seconds = 0;
  for (int level = kFirstModule; level <= kLevelCount; ++level) {
    const int time = player.saved().at(numbered("timeCount", level));
    EXPECT_NEAR(player.saved().at(numbered("gameScore", level)), 5e6 / time, 1);
    score += player.saved().at(numbered("gameScore", level)).get<int>();
    seconds += time;
  }
  EXPECT_EQ(player.saved()["selectCnt"], 14);
  EXPECT_EQ(seconds, 155);  // Twenty for each level, and half a second for each press.
  EXPECT_EQ(player.clip("totaltime_mc").text, "02:35");
  EXPECT_EQ(player.clip("totalscore_mc").text, std::to_string(score));
  EXPECT_THAT(player.platform.reports, testing::IsEmpty());
}

// The options panel pauses a module that arrives while it is open, whatever the exit dialog does over it;
// the dialog alone pauses nothing.
TEST(Modules, OneThatArrivesUnderTheOptionsPanelCountsNoTimeUntilItCloses) {
  const struct {
    const char* what;
    bool options;
    bool back;
    bool noBeforeArrival;
  } cases[] = {
      {"the panel", true, false, false},
      {"the dialog over the panel", true, true, false},
      {"the panel, after a no to the dialog", true, true, true},
      {"the dialog alone", false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    const int& seconds = player.game.progress.timeCount[8];
    player.press({"play_btn", "nextlevel"});
    player.wait(1000);
    player.press({"nextlevel", "levl8"});
    player.wait(100);
    if (c.options) player.press("options");
    player.wait(600);
    if (c.back) player.back();
    if (c.noBeforeArrival) player.press("no_btn");
    player.platform.http.finish();
    player.wait(10000);
    if (!c.options) {
      EXPECT_EQ(seconds, 10);
      continue;
    }
    EXPECT_EQ(seconds, 0);
    if (c.back && !c.noBeforeArrival) {
      player.press("no_btn");
      player.wait(5000);
      EXPECT_EQ(seconds, 0);
    }
    player.press("closeOp");
    player.wait(3100);
    EXPECT_EQ(seconds, 3);
  }
}

TEST(Modules, AForbiddenMoveOrAShortCutWinsNothing) {
  const struct {
    int level;
    const char* prefix;
    std::vector<int> presses;
  } cases[] = {
      {9, "pad", {1, 7, 4, 1}},              // Too far to hop, and nobody there.
      {10, "beaker", {2, 3, 1, 1}},          // Nothing to pour, and put back.
      {11, "plate", {1, 3, 1, 3, 1, 3, 1}},  // The larger onto the smaller, so the smallest goes home again.
      {12,
       "mirror",
       {1, 7, 8, 5, 1, 7, 8, 5}}  // The beam reaches the sun past one star only, and is turned back.
  };
  for (const auto& [level, prefix, presses] : cases) {
    SCOPED_TRACE(level);
    Player player;
    player.startLevel(level);
    for (const int piece : presses) player.press(numbered(prefix, piece));
    EXPECT_TRUE(player.shown("options"));
    solveModule(player);
  }
}

// Level 8's balance shows at a glance which pan is heavier, however little: its pointer leaves the dial's
// green, which it points into only while the pans weigh the same.
TEST(Modules, TheBalanceTipsPlainlyTowardsTheHeavierPan) {
  const struct {
    int tin;
    int heavier;  // -1 the first pan, 1 the second, 0 neither.
  } steps[] = {{9, -1}, {8, -1}, {3, 1}, {3, -1}, {8, -1}, {5, -1}, {4, 0}};
  Player player;
  player.startLevel(8);
  for (const auto& [tin, heavier] : steps) {
    SCOPED_TRACE(tin);
    player.press(numbered("tin", tin));
    player.wait(500);
    const double tilt = player.clip("beam").pose.rotation;
    if (heavier == 0)
      EXPECT_EQ(tilt, 0);
    else
      EXPECT_GE(tilt * heavier, 8);
  }
  player.waitFor(Page::LevelComplete);
}

TEST(Modules, BearARestlessPlayer) {
  std::mt19937 random(7);
  for (int level = kFirstModule; level <= kLevelCount; ++level) {
    Player player;
    player.startLevel(level);
    for (int tap = 0; tap < 400 && player.game.page() == Page::Game; ++tap) {
      player.touch(
          {110.0 + static_cast<double>(random() % 1000), 110.0 + static_cast<double>(random() % 500)});
      player.wait(static_cast<Millis>(random() % 120));
    }
    EXPECT_THAT(player.platform.reports, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace toffle
