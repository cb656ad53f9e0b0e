// Examine panels, stacked items and use rules, as every room with a strip has them.
#include "parlour.h"

namespace toffle::level2 {
namespace {

using testing::ElementsAre;

TEST_F(ParlourTest, ClosingAPanelShowsHowFarItGotOrUsesTheItemUp) {
  gatherChocolates(player);
  // Each visit to panel 2 resumes where the last one stopped: no press leaves obj2 on frame 1,
  // chocky2 moves it to 2, and taking object18 lets the next close remove item 2. The piece enters
  // the strip as 17, not 18, because the four pieces share that slot.
  player.examine(2, {}, "close2");
  EXPECT_EQ(frame("obj2"), 1);
  player.examine(2, {"chocky2"}, "close2");
  EXPECT_EQ(frame("obj2"), 2);
  EXPECT_THAT(strip(), ElementsAre(1, 2, 3, 4));
  player.examine(2, {"object18"}, "close2");
  EXPECT_THAT(strip(), ElementsAre(1, 3, 4, 17));
}

TEST_F(ParlourTest, OnePanelIsOpenAtATimeAndShadesTheRoomUntilItHasShrunk) {
  gatherChocolates(player);
  player.select(1);
  player.wait(500);
  for (const char* shaded : {"hit1", "options", "obj1"}) EXPECT_FALSE(player.reachable(shaded)) << shaded;
  player.select(2);
  player.press("close1");
  // 399 and the later 1 bracket the end of the shrinking at 400. The selection of 3 made in
  // between must be dropped, not queued, so obj3 has no glow afterwards.
  player.wait(399);
  player.select(3);
  EXPECT_FALSE(player.shown("panel2_mc"));
  EXPECT_FALSE(player.shown("panel3_mc"));
  EXPECT_FALSE(player.reachable("hit1"));
  player.wait(1);
  for (const char* live : {"hit1", "options", "obj1"}) EXPECT_TRUE(player.reachable(live)) << live;
  EXPECT_FALSE(player.clip("obj3").glow);
}

TEST_F(ParlourTest, PiecesShareASlotAndOpenItsPanelOnlyTogether) {
  gatherChocolates(player);
  // The pieces are taken out of number order, so the shared panel must depend on how many are
  // held. Piece k is object 16 + k, so 3 gives object19, and panel 9 first opens after 2, the last
  // one.
  for (const int k : {3, 1, 4, 2}) {
    SCOPED_TRACE(k);
    EXPECT_LT(player.clip(numbered("obj17.ck", k)).pose.alpha, 1);
    player.examine(k, {numbered("chocky", k), numbered("object", 16 + k)}, numbered("close", k));
    EXPECT_EQ(player.clip(numbered("obj17.ck", k)).pose.alpha, 1);
    player.select(17);
    EXPECT_EQ(player.shown("panel9_mc"), k == 2);
  }
  EXPECT_THAT(strip(), ElementsAre(17));
}

TEST_F(ParlourTest, OnlyTheRightItemOnTheRightTargetIsUsed) {
  winScissors(player);
  winCoin(player);
  // The count is taken after both items are won, so that later differences come from the uses
  // tried here.
  const int adverts = player.interstitials();
  player.press("hit7");
  player.use(5, "hitobj2");
  EXPECT_FALSE(player.clip("obj5").glow);
  player.press({"backbtn", "hit1", "hita2"});
  player.press("hitobj1");  // The wrong target has dropped the selection.
  player.use(16, "hitobj1");
  EXPECT_EQ(frame("box"), 1);
  EXPECT_THAT(strip(), ElementsAre(5, 16));
  EXPECT_EQ(player.interstitials(), adverts);

  player.use(5, "hitobj1");
  EXPECT_THAT(strip(), ElementsAre(16));
  EXPECT_EQ(player.interstitials(), adverts + 1);
  // The cutting holds Back for 1200: still unreachable at 1199, and object6 can be taken one
  // later.
  player.wait(1199);
  EXPECT_FALSE(player.reachable("backbtn"));
  player.wait(1);
  EXPECT_TRUE(player.reachable("object6"));

  // Coming back shows the end of the cutting at once.
  player.press({"backbtn", "hita2"});
  EXPECT_TRUE(player.reachable("object6"));
  EXPECT_FALSE(player.reachable("hitobj1"));
}

}  // namespace
}  // namespace toffle::level2
