// The game-end page and its more-games panel, reached by playing the last level.
#include <gmock/gmock.h>

#include "platform/system/files.h"
#include "support/solutions.h"

namespace toffle {
namespace {

using testing::ElementsAre;

// Starting the last level directly skips the others, so what the totals hold for them comes from
// the store alone.
void finishTheGame(Player& player) {
  player.startLevel(kLevelCount);
  solveModule(player);
}

TEST(GameEndPage, AddsUpAllLevelsInMinutesAndSeconds) {
  // Each case tries one part of the format: 65 s pads its 5 seconds to "05", 754 s is 12 * 60 +
  // 34, and 6000 s shows that minutes run on to three digits instead of turning into hours.
  const std::pair<int, const char*> cases[] = {
      {59, "00:59"}, {65, "01:05"}, {754, "12:34"}, {6000, "100:00"}};
  for (const auto& [seconds, text] : cases) {
    const TemporaryFolder folder;
    // The time is split over two levels so that the page has to add: for 65 s, level 1 holds 56
    // and level 13 holds 9. The scores add up to 1200 + 34 = 1234. Level 13 already has a stored
    // result, so the time and score of playing it now must not change the sums.
    const nlohmann::json store{
        {"timeCount1", seconds - 9}, {"timeCount13", 9}, {"gameScore1", 1200}, {"gameScore13", 34}};
    replaceFile(folder.path() / "Vadav.json", store.dump());
    Player player({.dataFolder = folder.path()});
    finishTheGame(player);
    EXPECT_EQ(player.clip("totaltime_mc").text, text);
    EXPECT_EQ(player.clip("totalscore_mc").text, "1234");
  }
}

TEST(GameEndPage, OpensTheStoreAndIgnoresTheForegroundUntilAgain) {
  Driver::Options options;
  options.settings.override(R"({"storePage": "http://store", "makerPage": "http://maker"})");
  Player player(options);
  HeadlessPlatform& platform = player.platform;
  finishTheGame(player);
  // Nothing has been pressed yet: reaching the page opens the store by itself, once.
  EXPECT_THAT(platform.openedLinks, ElementsAre("http://store"));
  EXPECT_EQ(platform.requests(Advert::Video), 1);
  player.press({"more_btn", "Rate_mc"});
  EXPECT_THAT(platform.openedLinks, ElementsAre("http://store", "http://maker", "http://store"));
  player.setForeground(false);
  // While this page stands, going to the background leaves the music playing. The same call after
  // Again stops it.
  EXPECT_EQ(platform.musicLoops, 1);
  player.setForeground(true);

  player.press("Again_btn");
  EXPECT_EQ(player.game.page(), Page::Play);
  // The return to the foreground and the change of page must not have started a second loop on top
  // of the first.
  EXPECT_EQ(platform.musicLoops, 1);
  EXPECT_EQ(platform.stage.nextDue(), std::nullopt);  // The panel's arrows have stopped pulsing.
  player.setForeground(false);
  EXPECT_EQ(platform.musicLoops, 0);
}

TEST(MoreGamesPanel, ScrollsOneEntryAtATimeOpensEachOwnAddressAndCloses) {
  Driver::Options options;
  options.settings.override(
      R"({"moreGames": {"1": "http://1", "2": "http://2", "7": "http://7", "12": "http://12", "17": "http://17"}})");
  Player player(options);
  // A move takes more than 300 ms, and a press during it is ignored, so each press here is
  // followed by 500 ms.
  const auto scroll = [&](const char* arrow, int entries) {
    for (int entry = 0; entry < entries; ++entry) {
      player.press(arrow);
      player.wait(500);
    }
  };
  finishTheGame(player);
  EXPECT_FALSE(player.shown("down_mc"));
  player.press("up_mc");
  player.wait(300);
  scroll("up_mc", 1);  // Too soon.
  // Just one of the two presses has counted: the window of four entries went from 1-4 to 2-5. Had
  // the early press counted too, link2 would be gone and link6 in view.
  EXPECT_TRUE(player.reachable("link2") && player.reachable("link5"));
  EXPECT_FALSE(player.reachable("link1") || player.reachable("link6"));

  // Two more moves show entries 4-7, five more 9-12, and the last five 14-17, where the list ends
  // and the up arrow goes.
  scroll("up_mc", 2);
  player.press("link7");
  scroll("up_mc", 5);
  player.press("link12");
  scroll("up_mc", 5);
  player.press("link17");
  EXPECT_FALSE(player.shown("up_mc"));
  // The way down took 1 + 2 + 5 + 5 = 13 moves, so the fourteenth press is the one that finds the
  // list at its top.
  scroll("down_mc", 14);  // The last press finds the list at its top, and only puts the arrow away.
  player.press("link1");
  EXPECT_TRUE(player.shown("up_mc"));
  EXPECT_FALSE(player.shown("down_mc"));
  EXPECT_THAT(player.platform.openedLinks, ElementsAre("http://7", "http://12", "http://17", "http://1"));

  player.press("close_mc");
  player.wait(700);
  EXPECT_FALSE(player.reachable("link1") || player.reachable("up_mc") || player.reachable("close_mc"));
}

// The panel stands at the screen's right edge: all of it shows, whichever way its list has been scrolled.
TEST(MoreGamesPanel, StandsWholeOnTheScreen) {
  Player player;
  finishTheGame(player);
  const Clip& panel = player.clip("gamesPanel_mc");
  for (const char* arrow : {"up_mc", "down_mc"}) {
    // Fifteen rounds are more than the thirteen moves between the ends of the list, so the panel
    // is also measured with the list at each end.
    for (int press = 0; press < 15; ++press) {
      // The bounds go through the parent's transform, not the panel's own, to give stage
      // coordinates.
      const Rect drawn = panel.parent()->toStage().apply(panel.bounds());
      ASSERT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.right() <= kStageArea.width &&
                  drawn.bottom() <= kStageArea.height)
          << "spans " << drawn.x << " to " << drawn.right() << " across and " << drawn.y << " to "
          << drawn.bottom() << " down";
      // An arrow goes away at its end of the list; the rounds that are left then only measure.
      if (player.reachable(arrow)) player.press(arrow);
      player.wait(350);  // The arrows pulse at their largest.
    }
  }
}

}  // namespace
}  // namespace toffle
