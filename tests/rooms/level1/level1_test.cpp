/*
 * Plays level 1 through Player, by pressing clips by name, using items on targets and letting time
 * pass. Helpers such as turnPairs and fillRack win the prizes, and a test calls them in the order
 * that the puzzles depend on before it checks a rule on the state reached. Completions arrive
 * after a delay, so the waits decide whether a test looks before or after one. Views are compared
 * by label: pg1 and pg2 are the walls, and s3, s8 and the like are closer views.
 */
#include "support/solutions/level1.h"

#include <gmock/gmock.h>

#include <set>

#include "rooms/framework/inventory_strip.h"
#include "rooms/level1/items.h"
#include "support/solutions.h"
#include "support/strip_moves.h"

namespace toffle::level1 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Level1 : public testing::Test {
 protected:
  Level1() { player.startLevel(1); }

  int frame(const std::string& path) const { return player.clip(path).frame(); }
  // The memory card, not its picture on the cabinet's door.
  int cardFrame(int place) const { return player.target(numbered("p", place)).clip->frame(); }

  // The pointer is taken away first, so that moving it onto the icon is a fresh arrival. The item
  // stays selected afterwards, and the gumball machine test relies on that when it touches the
  // machine without calling `use`.
  std::string hoverName(int item) {
    player.platform.stage.pointerGone();
    player.select(item);
    player.platform.stage.pointerMove(player.target(numbered("inventory.obj", item)).point);
    const Clip& label = player.clip("name_txt");
    // The label's font holds every letter it is given.
    EXPECT_EQ(label.lettering().size(), label.text.size());
    return label.text;
  }

  // The order is fixed: the pairs open the cabinet, the jars come out of it, and the jars then
  // give up their contents, the coins and the key among them.
  void winJarContents() {
    turnPairs(player);
    takeJars(player);
    emptyJars(player);
  }

  Player player;
};

TEST(Level1PlayThrough, EndsWithTheNextLevelOpen) {
  for (const int seed : {1, 2}) {
    SCOPED_TRACE(seed);
    Player player(seed);
    player.startLevel(1);
    solveLevel1(player);

    const int seconds = player.game.progress.timeCount[1];
    ASSERT_GT(seconds, 0);
    // The score falls as the time grows and is cut to a whole number: 600 seconds give 50000 / 600
    // * 100 = 8333.3, so 8333. The assertion above keeps zero out of the division.
    EXPECT_EQ(player.game.progress.gameScore[1], static_cast<int>(50000.0 / seconds * 100));
    EXPECT_EQ(player.saved()["timeCount1"], seconds);
    EXPECT_GE(player.saved()["selectCnt"], 2);
    // The floss, the pairs, each press on the egg, the rack and the completions. The solution fills every set
    // of places within one delay, so a completion that took effect twice would show here.
    const std::vector<std::string> adverts{"sticko +300", "c3 +300",  "p6 +1500",   "kcandy",
                                           "object23",    "r6 +300",  "tube4 +300", "hl4 +300",
                                           "st4 +300",    "ty3 +300", "dr4 +300"};
    EXPECT_EQ(player.interstitialMoments(), adverts);
  }
}

TEST_F(Level1, NoViewShowsWhatHasBeenTakenOrOffersAWayThatIsSpent) {
  winRingsAndSticks(player);
  winTray(player);
  winJug(player);
  mouldChocolates(player);
  EXPECT_THAT(player.room().strip, ElementsAre(kTray));
  EXPECT_EQ(frame("inventory.obj26"), 5);

  // Walks down the clip tree. A hidden clip ends the walk with everything inside it, while a
  // visible one with empty bounds is passed over but its children are still checked. The pattern
  // must match a whole name, so the strip icon obj26 is not taken for a pickup.
  const std::function<void(const Clip&)> expectNoPickup = [&](const Clip& clip) {
    if (!clip.visible) return;
    if (!clip.bounds().empty()) {
      EXPECT_THAT(clip.name(), Not(testing::MatchesRegex("(object|ring|stick|pop|tray)[0-9]+|cottoncandy")))
          << player.view();
    }
    for (const auto& child : clip.children()) expectNoPickup(*child);
  };
  // The cards once the cabinet is empty, and the toy places once they are full.
  const auto expectNoSpentWay = [&] {
    for (const char* spent : {"hits6", "hits22"}) EXPECT_FALSE(player.reachable(spent)) << player.view();
  };
  for (const char* wall : {"pg1", "pg2"}) {
    for (int k = 1; k <= 9; ++k) {
      visit(player, wall);
      expectNoPickup(player.game.document);
      player.press(numbered("hit", k));
      expectNoPickup(player.game.document);
      expectNoSpentWay();
    }
  }
}

// A copy in a wider view twinkles exactly while a press on it leads to where its pickup can be taken now.
TEST_F(Level1, OnlyWhatCanBeTakenNowTwinkles) { playWatchingTwinkles(player, solveLevel1); }

TEST_F(Level1, ACompletionAfterBackShowsItsCloseUpWithAWorkingBack) {
  // Leaves the close-up, waits until the completion has taken effect and expects it to have
  // brought the player to `view`. Back must then lead to `wall`, although the player did not walk
  // into this view.
  const auto leaveAndReturn = [&](const std::string& view, const std::string& wall) {
    player.press("back_btn");
    player.wait(1600);
    EXPECT_EQ(player.view(), view);
    player.press("back_btn");
    EXPECT_EQ(player.view(), wall);
  };
  spinFloss(player);
  fillFlossStand(player);
  leaveAndReturn("s3", "pg2");
  player.press({"hit2", "ring1"});

  turnPairs(player);
  player.wait(500);
  leaveAndReturn("s6", "pg1");
  player.press("hit6");
  takeJars(player);
  emptyJars(player);
  fillBox(player);
  leaveAndReturn("s9", "pg2");
  buyGumballs(player);
  fillRack(player);
  leaveAndReturn("s11", "pg1");
  player.press({"hit9", "ring3"});
}

TEST_F(Level1, ACompletionDueWhileTheMachineRunsLeavesThePlayerAtIt) {
  winJarContents();
  fillBox(player);
  visit(player, "pg2", {"hit6"});
  player.use(kCoins, "jargum");
  // The box's completion falls due during this wait, while the machine holds the player, and must
  // not change the view.
  player.wait(300);
  EXPECT_EQ(player.view(), "s8");
  EXPECT_FALSE(player.reachable("back_btn"));

  // The machine goes on as before, and the box is found open afterwards.
  const std::array slots{"jargum", "hitggg8", "hitgg", "hitg"};
  const std::array gumballs{kBlueGumball, kRedGumball, kGreenGumball, kYellowGumball};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) player.use(kCoins, slots.at(i));
    player.press({numbered("button", i + 1), numbered("object", gumballs.at(i))});
  }
  visit(player, "pg2", {"hit4", "ring2"});
  EXPECT_EQ(frame("box"), 15);
}

TEST_F(Level1, DelayedStepsFinishWithoutTheirClips) {
  winJarContents();
  visit(player, "pg2", {"hit4"});
  // The player walks away with the key's step still pending. The key must be used up by the end of
  // the wait although the box is no longer in view.
  player.use(kKey, "box");
  visit(player, "pg1");
  player.wait(400);
  EXPECT_THAT(player.room().strip, Not(Contains(kKey)));
  visit(player, "pg2", {"hit4"});

  // The wrong case puts the glow out but leaves the sweet selected.
  player.use(kStrawberry, "r2");
  EXPECT_EQ(frame("box.r2"), 1);
  EXPECT_FALSE(player.clip("inventory.obj13").glow);
  player.press("r1");
  EXPECT_EQ(frame("box.r1"), 2);
}

// Leaving a view drops the selection, and nothing may stay lit as if it were still selected.
TEST_F(Level1, LeavingAViewPutsOutTheGlowOfTheSelection) {
  const auto selectedLook = [this] { return player.clip("inventory.obj17").glow == kSelectionGlow; };
  visit(player, "pg1", {"hit8", "object17"});
  for (const char* leave : {"back_btn", "backbutton", "pre_btn"}) {
    SCOPED_TRACE(leave);
    player.select(kHorse);
    ASSERT_TRUE(selectedLook());
    player.press(leave);
    EXPECT_FALSE(selectedLook());
    EXPECT_FALSE(player.flag("h17"));
  }
  visit(player, "pg2", {"hit8"});
  player.select(kHorse);
  player.press("back_btn");
  EXPECT_FALSE(selectedLook());
}

TEST_F(Level1, MouldsGoInOrderAndSurviveLeaving) {
  winRingsAndSticks(player);
  winTray(player);
  winJug(player);
  visit(player, "pg2", {"hit3"});
  EXPECT_FALSE(player.reachable("gem3"));
  visit(player, "pg1", {"hit6", "gemhit"});
  EXPECT_FALSE(player.reachable("gem2"));

  player.use(kJug, "gem1");
  visit(player, "pg2");
  player.wait(300);
  EXPECT_TRUE(player.shown("inventory.obj25"));
  visit(player, "pg1", {"hit5"});
  // The tray stays in the mould and is missing from the strip until tray1 is pressed. It then
  // comes back on frame 2, with its first chocolate, and gem2 can be reached.
  player.use(kTray, "choco1");
  visit(player, "pg1", {"hit5"});
  EXPECT_FALSE(player.shown("inventory.obj26"));
  player.press("tray1");
  EXPECT_EQ(frame("inventory.obj26"), 2);
  EXPECT_TRUE(player.reachable("gem2"));
}

TEST_F(Level1, TheOpenDoorEndsTheLevelWhateverElseIsDueAndSavesBeforeItScores) {
  winRingsAndSticks(player);
  winTray(player);
  fillDoor(player);
  fillPosts(player);
  player.wait(300);
  EXPECT_EQ(player.view(), "s27");
  EXPECT_EQ(frame("finaldr"), 6);
  EXPECT_FALSE(player.reachable("back_btn"));
  // The waits of 300, 799 and 1 make 1100 ms from the end of fillPosts to the page change. A
  // millisecond before it, the swing stands on its last frame and the page is still the game.
  player.wait(799);
  EXPECT_EQ(frame("finaldr.swing"), player.clip("finaldr.swing").frameCount());
  EXPECT_EQ(player.game.page(), Page::Game);
  // The level is scored by now, but what it saved holds only its time.
  EXPECT_GT(player.game.progress.gameScore[1], 0);
  EXPECT_GT(player.saved().value("timeCount1", 0), 0);
  EXPECT_FALSE(player.saved().contains("gameScore1"));
  player.wait(1);
  EXPECT_EQ(player.game.page(), Page::LevelComplete);
}

TEST_F(Level1, TheGumballMachineKeepsThePlayerAndItsBodyTakesOneCoin) {
  winJarContents();
  spinFloss(player);
  fillFlossStand(player);
  visit(player, "pg2", {"hit6"});
  EXPECT_EQ(hoverName(kCoins), "4Coins");
  // A point on the machine's body and not on one of its slots. The coins are still selected from
  // hoverName, so touching it puts one in.
  const Point globe{518, 150};
  player.touch(globe);
  player.press({"button1", "object20"});
  EXPECT_EQ(player.view(), "s8");
  EXPECT_FALSE(player.reachable("back_btn"));

  EXPECT_EQ(hoverName(kCoins), "3Coins");
  player.touch(globe);
  // The body takes no second coin. The machine is on frame 5 after the touch and moves to 6 when
  // the slot hitggg8 is pressed, with the coins still selected.
  EXPECT_EQ(frame("jargum"), 5);
  player.press("hitggg8");
  EXPECT_EQ(frame("jargum"), 6);
}

TEST_F(Level1, TheCoinsIconCountsDownTheCoins) {
  winJarContents();
  spinFloss(player);
  fillFlossStand(player);
  visit(player, "pg2", {"hit6"});
  const std::array slots{"jargum", "hitggg8", "hitgg", "hitg"};
  const std::array gumballs{kBlueGumball, kRedGumball, kGreenGumball, kYellowGumball};
  for (int i = 0; i < 4; ++i) {
    // The icon moves on one frame for each coin spent: frame 1 stands for four coins and frame 4
    // for the last one.
    EXPECT_EQ(player.clips("inventory.obj8").front()->frame(), i + 1) << 4 - i << " coins";
    player.use(kCoins, slots.at(i));
    player.press({numbered("button", i + 1), numbered("object", gumballs.at(i))});
  }
}

TEST_F(Level1, TheTrayIconLosesEachChocolateToItsHollow) {
  winRingsAndSticks(player);
  winTray(player);
  winJug(player);
  mouldChocolates(player);
  visit(player, "pg2", {"hit9"});
  player.use(kTray, "dr2");
  // The hollow's number picks the chocolate, so dr2 takes chocolate2 and leaves 1, 3 and 4 on the
  // tray.
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(player.clips(numbered("inventory.obj26.chocolate", k)).front()->visible, k != 2) << k;
}

TEST_F(Level1, TheRackTakesLaterGumballsFromAfar) {
  winJarContents();
  buyGumballs(player);
  visit(player, "pg1", {"hit9", "hits11"});
  player.use(kBlueGumball, "tube1");
  EXPECT_FALSE(player.flag("g1"));
  player.use(kRedGumball, "tube1");
  visit(player, "pg1");
  player.tap("tube2");
  EXPECT_EQ(player.view(), "s11");
  player.use(kBlueGumball, "tube2");
  EXPECT_EQ(frame("tube"), 3);
}

TEST_F(Level1, TheStandTakesTheConeOnlyWithItsFloss) {
  visit(player, "pg2", {"hit1", "object1"});
  player.examine(kBonbon, {"candy1", "object2"}, "close1");
  visit(player, "pg2", {"hit2", "hits3"});
  // A bare cone is handed back: after the delay the player is still at s4, the stand is on frame 1
  // and the cone is in the strip. With floss on it the stand is completed, the player is moved to
  // s3 and the strip is empty.
  player.use(kCone, "stand_mc");
  player.wait(300);
  EXPECT_EQ(player.view(), "s4");
  EXPECT_EQ(frame("stand_mc"), 1);
  EXPECT_THAT(player.room().strip, ElementsAre(kCone));

  visit(player, "pg1", {"hit1"});
  player.use(kCone, "cc_mc");
  player.press({"sticko", "cottoncandy"});
  fillFlossStand(player);
  player.wait(300);
  EXPECT_EQ(player.view(), "s3");
  EXPECT_THAT(player.room().strip, IsEmpty());
}

TEST_F(Level1, PostsAndHolesTakeTheirPiecesOnlyAsASetOfFour) {
  const struct {
    const char* hotspot;
    const char* closeUp;
    const char* places;
  } stands[] = {{"hit2", "hits17", "st"}, {"hit4", "hits4", "hl"}};
  // Checks all eight places of the two stands at once. It is called with three rings and three
  // sticks won, when none may be reached, and again with the fourth of each, when all must be.
  const auto expectArmed = [&](bool armed) {
    for (const auto& stand : stands) {
      visit(player, "pg1", {stand.hotspot, stand.closeUp});
      for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(player.reachable(numbered(stand.places, k)), armed) << stand.places << k;
    }
  };
  // Every ring and stick but the pair in the rack's cupboard.
  spinFloss(player);
  fillFlossStand(player);
  player.press({"ring1", "stick1"});
  takeLollipops(player);
  fillLollipopStand(player);
  player.press({"ring4", "stick4"});
  winJarContents();
  fillBox(player);
  player.press({"ring2", "stick2"});
  expectArmed(false);

  buyGumballs(player);
  fillRack(player);
  player.press({"ring3", "stick3"});
  expectArmed(true);
}

TEST_F(Level1, LollipopsStackAndTheStandWaitsForAllThree) {
  visit(player, "pg1", {"hit3", "object27"});
  visit(player, "pg2", {"hit7", "pop2"});
  EXPECT_EQ(hoverName(kLollipops), "1Lollipop");
  player.press("pop3");
  EXPECT_THAT(player.room().strip, ElementsAre(kGiftBox, kLollipops));
  visit(player, "pg2", {"hit5"});
  // Two of the three lollipops are not enough for the stand's places to be reached. The last one
  // comes out of the gift box.
  EXPECT_FALSE(player.flag("h16"));
  EXPECT_FALSE(player.reachable("c1"));
  player.examine(kGiftBox, {"pop1"}, "close6");
  player.use(kLollipops, "c1");
  EXPECT_EQ(hoverName(kLollipops), "2Lollipops");
  EXPECT_FALSE(player.reachable("c1"));

  // Every use looks at the stand a moment later, and only the last finds it full.
  player.wait(300);
  EXPECT_EQ(frame("lolberow"), 1);
  player.use(kLollipops, "c2");
  player.wait(300);
  player.use(kLollipops, "c3");
  player.wait(300);
  EXPECT_EQ(frame("lolberow"), 5);
  EXPECT_EQ(player.interstitialMoments(), std::vector<std::string>{"c3 +300"});
}

TEST_F(Level1, APanelGivesItsItemBackUntilItIsEmpty) {
  turnPairs(player);
  takeJars(player);
  // Closing the panel with the coins still inside leaves the jar in the strip, its icon on frame
  // 2. While the china jar's panel is up, the coin jar's icon must not open its own. Once the
  // coins are taken, closing the panel removes the jar for good.
  player.examine(kCoinJar, {"coinjar"}, "close2");
  EXPECT_EQ(frame("inventory.obj6"), 2);
  player.examine(kChinaJar, {"jarr3", "object9", "inventory.obj6"}, "close3");
  EXPECT_FALSE(player.shown("panel2_mc"));
  EXPECT_EQ(frame("inventory.obj6"), 2);
  player.examine(kCoinJar, {"object8", "close2"}, "close2");
  EXPECT_THAT(player.room().strip, ElementsAre(kSweetJar, kEgg, kCoins));
}

TEST_F(Level1, AMissShowsBothFacesAndATurningCardIgnoresPresses) {
  visit(player, "pg1", {"hit6", "hits6"});
  // The cards take no press at first: p1 is still out of reach after 1190 ms and can be pressed
  // after 1790.
  player.wait(1190);
  EXPECT_FALSE(player.reachable("p1"));
  player.wait(600);
  const Point first = player.target("p1").point;
  player.touch(first);
  player.touch(first);
  player.wait(100);
  player.press("p2");
  const Clip& second = *player.target("p2").clip;
  player.wait(490);
  EXPECT_THAT((std::array{cardFrame(1), cardFrame(2)}), ElementsAre(2, 2));
  // The second card is in mid-turn here, its scaleX down to 10, and both faces still show. After
  // another 150 ms both cards are face down.
  EXPECT_EQ(second.pose.scaleX, 10);
  player.wait(150);
  EXPECT_THAT((std::array{cardFrame(1), cardFrame(2)}), ElementsAre(1, 1));
}

TEST_F(Level1, OnlyPairsThatThePlayerFoundOpenTheCabinet) {
  visit(player, "pg1", {"hit6"});
  EXPECT_FALSE(player.reachable("openpuzdr"));
  // A check falls due while a new visit shows all the faces.
  player.press({"hits6", "p1", "p7"});
  player.wait(900);
  visit(player, "pg1", {"hit6", "hits6"});
  player.wait(2000);
  // Still the view of the cards. A cabinet taken for solved would have moved the player to s6, as
  // it does after turnPairs in the test of Back.
  EXPECT_EQ(player.view(), "s5");
  // And one while all eight are up, four of them as misses.
  player.press({"p1", "p7", "p2", "p8"});
  player.wait(800);
  player.press({"p3", "p4", "p5", "p6"});
  player.wait(3000);
  EXPECT_EQ(player.view(), "s5");
}

TEST_F(Level1, TheEmptyCabinetShutsAndOpensAgain) {
  turnPairs(player);
  takeJars(player);
  const auto pressDoor = [&] { player.tap("closebrw"); };
  pressDoor();
  EXPECT_EQ(frame("berow"), 1);
  visit(player, "pg1", {"hit6"});
  EXPECT_EQ(frame("berow"), 2);
  pressDoor();
  visit(player, "pg1", {"hit6"});
  // Shut again, the cabinet keeps the found cards on its door and offers no way back into the card
  // game. It opens by openpuzdr instead.
  EXPECT_EQ(frame("berow.p1"), 2);
  EXPECT_THAT(player.targets("hits6"), IsEmpty());
  player.press("openpuzdr");
  EXPECT_EQ(frame("berow"), 2);
}

}  // namespace
}  // namespace toffle::level1
