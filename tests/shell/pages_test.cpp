/*
 * Plays the shell's pages on a headless platform: start-up, the level strip, the options panel,
 * the exit dialog and the level-complete page, with the music, clock, links and adverts that run
 * across them. A test sets up settings or a stored file first, builds a Player on them, presses
 * clips by name and lets stage time pass with wait. It then checks what the clips show, what the
 * platform counted and what was saved. Waits matter, as many checks are about input that arrives
 * while something is still moving or fading.
 */
#include <gmock/gmock.h>

#include "platform/system/files.h"
#include "support/player.h"
#include "support/solutions.h"
#include "support/solutions/level3.h"

namespace toffle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The settings must be complete before the Player is built from them. The result is constructed
// directly in the caller's variable, so Player need not be copyable or movable.
Player playerWith(std::string_view settings) {
  Driver::Options options;
  options.settings.override(settings);
  return Player(options);
}

// The half second lets the panel come in before the test goes on with its controls.
void openOptions(Player& player) {
  player.press("options");
  player.wait(500);
}

TEST(StartUp, LastsAHundredFramesAndASecondAndIgnoresTheBackKey) {
  // Other tests press the Play page's buttons on a fresh Player at once; the bare Driver still has
  // the start-up ahead of it.
  Driver driver({});
  driver.back();
  driver.setForeground(true);
  // A hundred frames and a second end between 4300 and 4400 ms, which puts one frame between 33
  // and 34 ms.
  driver.wait(4300);
  EXPECT_EQ(driver.game.page(), Page::StartUp);
  EXPECT_EQ(driver.platform.musicLoops, 0);
  driver.wait(100);
  EXPECT_EQ(driver.game.page(), Page::Play);
  EXPECT_EQ(driver.platform.musicLoops, 1);
  EXPECT_EQ(driver.targets("play_btn").size(), 1);
  // With nothing left due, the finished start-up has no timer that could still fire on the Play
  // page.
  EXPECT_EQ(driver.platform.stage.nextDue(), std::nullopt);
}

TEST(Music, NeverPlaysTwiceAndStaysMutedAcrossPages) {
  Player player;
  HeadlessPlatform& platform = player.platform;
  // Coming to the foreground twice in a row must leave one loop, not two.
  player.setForeground(true);
  EXPECT_EQ(platform.musicLoops, 1);
  player.setForeground(false);
  EXPECT_EQ(platform.musicLoops, 0);
  player.setForeground(true);
  EXPECT_EQ(platform.musicLoops, 1);

  player.press("sound1");
  // A return to the foreground would normally start the music again; once muted, it must not.
  player.setForeground(true);
  player.startLevel(2);
  openOptions(player);
  // Frame 2 is the muted look. The options panel and the Play page have separate sound buttons,
  // and both must show the one shared state.
  EXPECT_EQ(player.clip("sound").frame(), 2);
  player.press("menuBtn");
  EXPECT_EQ(platform.musicLoops, 0);
  EXPECT_EQ(player.clip("sound1").frame(), 2);
  player.press("sound1");
  EXPECT_EQ(platform.musicLoops, 1);
}

TEST(LevelStrip, PagesOneMoveAtATimeBetweenItsEnds) {
  Player player;
  player.press("play_btn");
  // With an empty store the strip opens on levels 11 and 12, one move away from its end at level
  // 13.
  EXPECT_TRUE(player.reachable("levl11") && player.reachable("levl12"));
  player.press("prevlevel");
  player.wait(1000);
  EXPECT_TRUE(player.reachable("levl13"));
  EXPECT_FALSE(player.shown("prevlevel"));
  // Level 13 stands alone one page past x = -5000, so the first move back arrives at -5000. Every
  // page is 1000 wide, and after the fifth move one more page is left, that of level 1.
  for (const double x : {-5000, -4000, -3000, -2000, -1000}) {
    player.press("nextlevel");
    player.wait(990);
    // The move is still running after 990 ms, so this press must be ignored. If it counted, x
    // would be a page further on than expected.
    player.press("nextlevel");
    player.wait(1000);
    EXPECT_EQ(player.clip("comlevel").pose.x, x);
  }
  player.press("nextlevel");
  player.wait(1000);
  EXPECT_TRUE(player.reachable("levl1"));
  EXPECT_FALSE(player.shown("nextlevel"));
}

TEST(LevelStrip, OpensOnlyTheLevelsThatTheStoreHasOpened) {
  const TemporaryFolder folder;
  // Levels 11 and 12 share a page, so a count of 11 puts the border between open and closed in
  // plain view.
  replaceFile(folder.path() / "Vadav.json", R"({"selectCnt": 11})");
  Player player({.dataFolder = folder.path()});
  player.press("play_btn");
  EXPECT_TRUE(player.reachable("levl11"));
  EXPECT_FALSE(player.reachable("levl12"));
  EXPECT_EQ(player.clip("levl12").frame(), 1);
}

TEST(Clock, PausesOnlyForOptionsAndCountsOnInANewRoom) {
  Player player;
  // A reference follows the running clock, so the later checks need not fetch the value again.
  const int& seconds = player.game.progress.timeCount[2];
  player.startLevel(2);
  player.setForeground(false);
  player.back();
  // Neither the background nor the exit dialog stops the clock: all 40 s count. The 60 s under the
  // options panel below do not.
  player.wait(40000);
  player.press({"no_btn", "hit1"});
  openOptions(player);
  player.wait(60000);
  EXPECT_EQ(seconds, 40);
  // The panel can be pressed again as it leaves, which must not start a second interval.
  player.press({"closeOp", "closeOp"});
  // One interval adds 5 to the 40 seconds; a second one started by the double press would have
  // made it 50.
  player.wait(5000);
  EXPECT_EQ(seconds, 45);

  openOptions(player);
  player.press({"closeOp", "levelSelectBtn"});
  // On the level page the clock stands still, however long the player stays there.
  player.wait(60000);
  EXPECT_EQ(seconds, 45);
  player.press("levl2");
  // The room is built anew and starts at its first view, but its time goes on from 45: 2100 ms add
  // two whole seconds.
  player.wait(2100);
  EXPECT_EQ(player.view(), "bg1");
  EXPECT_EQ(seconds, 47);
  // The panel was opened and closed twice; neither the second press on closeOp nor the change of
  // level adds a moment.
  EXPECT_EQ(player.interstitialMoments(), (std::vector<std::string>{"options", "options"}));
}

TEST(ExitDialog, TheBackKeyDuringItsFadeBringsItBack) {
  Player player;
  player.back();
  EXPECT_FALSE(player.reachable("sound1"));
  player.press("no_btn");
  // The dialog is still fading out here. The back key must bring it back to full alpha, and the
  // end of the old fade must not put it away afterwards.
  player.wait(300);
  player.back();
  player.wait(2000);
  EXPECT_EQ(player.clip("gamesClose_mc").pose.alpha, 1);
  // The back key on a dialog that is already up does not quit; only yes_btn does.
  EXPECT_FALSE(player.platform.hasQuit);
  player.press("yes_btn");
  EXPECT_TRUE(player.platform.hasQuit);
  EXPECT_EQ(player.platform.musicLoops, 0);
}

TEST(Links, OpenOnlyWebAndStoreAddresses) {
  // What decides is the scheme and the absence of blanks: "$(c)" is an ordinary part of an address
  // and is passed on unchanged, while a blank with more text after it has the whole address
  // refused.
  const std::pair<std::string, bool> cases[] = {{"https://example.org/a?b=$(c)", true},
                                                {"market://details?id=x", true},
                                                {"", false},
                                                {"file:///etc/passwd", false},
                                                {"javascript://%0aalert(1)", false},
                                                {"--help", false},
                                                {"http://example.org/ --new-window", false}};
  for (const auto& [address, opens] : cases) {
    Player player = playerWith(nlohmann::json{{"storePage", address}}.dump());
    player.press("Rate_mc");
    EXPECT_EQ(player.platform.openedLinks, opens ? std::vector{address} : std::vector<std::string>{})
        << address;
    // The button stands at full alpha just when its address can be opened, so a refused one is
    // visible to the player as well.
    EXPECT_EQ(player.clip("Rate_mc").pose.alpha == 1, opens) << address;
  }
}

TEST(Links, EachControlOpensItsOwnAddress) {
  // Two walkthroughs are given so that level 2 has to pick its own and not simply the first.
  Player player = playerWith(R"({"socialPage": "http://social", "makerPage": "http://maker",
                                 "walkthroughs": {"1": "http://one", "2": "http://two"}})");
  player.press({"social_btn", "play_btn", "more_btn"});
  player.startLevel(2);
  openOptions(player);
  player.press("walk_mc");
  EXPECT_THAT(player.platform.openedLinks, ElementsAre("http://social", "http://maker", "http://two"));
}

TEST(Adverts, ARequestLoadsOneAndTheNextShowsItUntilATap) {
  Player player = playerWith(R"({"bannerID": "b", "fullID": "f"})");
  // The banner begins where the stage area ends, so it covers nothing of the game; the screen has
  // to be taller than that area to hold it.
  EXPECT_EQ(player.clip("HouseBanner").pose.y, kStageArea.height);
  EXPECT_GT(player.platform.stage.screen.height, kStageArea.height);
  player.startLevel(2);
  openOptions(player);
  // The first opening only loads an advert, so closeOp can still be pressed. The second opening
  // shows it over the panel until it is tapped.
  player.press("closeOp");
  openOptions(player);
  EXPECT_FALSE(player.reachable("closeOp"));
  player.press("HouseAdvert");
  EXPECT_TRUE(player.reachable("closeOp"));
}

// Plays level 2 and does something in the half second before its end.
void finishLevel2(Player& player, const std::function<void()>& atTheEnd) {
  player.startLevel(2);
  // The hook runs before each tap of the solution; the path ending in "ways1" picks out the tap
  // near the end.
  player.beforeTap = [&](const Target& target) {
    if (target.path.ends_with("ways1")) atTheEnd();
  };
  solveLevel2(player);
}

TEST(LevelCompletePage, ShowsAndStoresTheScoreAndLeadsBackToTheLevel) {
  Player player;
  finishLevel2(player, [] {});
  const int score = player.game.progress.gameScore[2];
  // Without a score above zero, the comparisons below could hold for a level that was never
  // scored.
  ASSERT_GT(score, 0);
  EXPECT_EQ(player.clip("levelscore_txt").text, std::to_string(score));
  EXPECT_EQ(player.saved()["gameScore2"], score);
  EXPECT_EQ(player.platform.requests(Advert::Video), 1);
  player.press("nextbtnn");
  EXPECT_TRUE(player.reachable("levl2"));
}

TEST(LevelCompletePage, KeepsItsShadeForTheExitDialog) {
  Player player;
  // The back key comes 100 ms after that moment, so the dialog is already up when the
  // level-complete page arrives. Both use the shade, and closing the dialog must leave the page
  // usable.
  finishLevel2(player, [&] { player.game.document.after(100, [&] { player.back(); }); });
  EXPECT_TRUE(player.shown("stopPanel"));
  player.press({"no_btn", "nextbtnn"});
  EXPECT_THAT(player.platform.reports, IsEmpty());
}

TEST(LevelCompletePage, NeverFollowsARoomThatWasLeftAsItEnded) {
  Player player;
  player.startLevel(3);
  for (const auto stage : {level3::winStar, level3::winFlower, level3::winHeart, level3::winDoorKey})
    stage(player);
  player.press("hit8");
  player.use(15, "hitobj2");
  // The handles end the level, and the options panel opens before the level-complete page has
  // come. The score above zero proves that the level did end.
  player.press({"handlekk", "handlek", "options"});
  player.wait(600);
  ASSERT_GT(player.game.progress.gameScore[3], 0);
  player.press("levelSelectBtn");
  // This is a copy, unlike the reference in the Clock test, because it has to be compared with the
  // value five seconds later.
  const int seconds = player.game.progress.timeCount[3];
  player.wait(5000);
  EXPECT_EQ(player.game.page(), Page::Levels);
  EXPECT_EQ(player.game.progress.timeCount[3], seconds);
  EXPECT_EQ(player.platform.stage.nextDue(), std::nullopt);
  // The score that the level-complete page would have stored is stored all the same.
  EXPECT_EQ(player.saved().value("gameScore3", 0), player.game.progress.gameScore[3]);
  // value() with a default turns a missing key into a failed comparison instead of an exception.
  EXPECT_EQ(player.saved().value("timeCount3", 0), seconds);
}

TEST(LevelCompletePage, LeavingAnUnfinishedLevelStoresNoTime) {
  Player player;
  player.startLevel(3);
  player.wait(5000);
  player.press({"options", "levelSelectBtn"});
  // The seconds were counted in memory, so their absence from the store is not due to a clock that
  // never ran.
  EXPECT_GT(player.game.progress.timeCount[3], 0);
  EXPECT_FALSE(player.saved().contains("timeCount3"));
}

}  // namespace
}  // namespace toffle
