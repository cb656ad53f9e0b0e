/*
 * Plays level 7 by moving between close looks, picking things up and using them from one of two
 * hands. carry does the usual round of look, pick up, look and use; the stages spell it out where
 * something is already in hand or in view. Each stage opens what the next ones draw on, so
 * solveLevel7 runs them in a fixed order before the door.
 */
#include "support/solutions/level7.h"

#include "support/solutions.h"

namespace toffle {
namespace level7 {
namespace {

void carry(Player& player, const std::string& pickup, Look from, Look to, int target) {
  lookAt(player, from);
  player.press(pickup);
  lookAt(player, to);
  // The name decides the hand: "thingg1" goes to hand 2, "thing1" to hand 1.
  useHand(player, pickup.starts_with("thingg") ? 2 : 1, target);
}

}  // namespace

void openCupboard(Player& player) {
  carry(player, "thingg1", kCounter, kMachine, 1);
  player.press("place1.zs1");
  player.wait(1000);
  lookAt(player, kCupboard);
  player.dial("cansol2.s", {3, 2, 1});
}

void openCart(Player& player) {
  lookAt(player, kMenu);
  lookAt(player, kCart);
  player.dial("cansol1.s", {2, 3, 3, 2});
}

void openFridge(Player& player) {
  carry(player, "thingg2", kCupboard, kFlowerpot, 5);
  carry(player, "thingg3", kCart, kFlowerpot, 6);
  // This appears at the flowerpot, where the player still is, so no look is needed before the
  // press.
  player.press("thingg4");
  lookAt(player, kCake);
  useHand(player, 2, 2);
  carry(player, "thingg5", kCupboard, kCake, 3);
  player.wait(500);
  lookAt(player, kFridge);
  player.dial("cansol5.s", {4, 1, 18, 11});
}

void openStrongbox(Player& player) {
  lookAt(player, kCounter);
  player.press({"matchDrawer.zs1", "bananaDrawer.zs1", "thingg6"});
  carry(player, "thing1", kCart, kStrongbox, 7);
  // "thingg6" has been in hand 2 since the counter, while carry used hand 1. Both go to target 7.
  useHand(player, 2, 7);
  lookAt(player, kFruitDrawer);
  player.press("fruitDrawer.zs1");
  lookAt(player, kStrongbox);
  player.dial("cansol4.s", {2, 1, 1, 4});
  player.wait(300);
}

void servePenguin(Player& player) {
  carry(player, "thingg7", kFridge, kBlender, 9);
  carry(player, "thing2", kCounter, kBlender, 9);
  player.press("thingg8");
  lookAt(player, kPenguin);
  useHand(player, 2, 4);
}

void windClock(Player& player) {
  // Pressed without a look first, so this must directly follow servePenguin. One thing goes to
  // each hand, and both are used on target 11.
  player.press({"thing3", "thingg9"});
  lookAt(player, kClock);
  useHand(player, 1, 11);
  useHand(player, 2, 11);
  player.wait(1300);
}

}  // namespace level7

void solveLevel7(Player& player) {
  using namespace level7;
  for (const auto stage : {openCupboard, openCart, openFridge, openStrongbox, servePenguin, windClock})
    stage(player);
  lookAt(player, kDoor);
  player.dial("cansol3.s", {7, 5, 4, 2});
  player.waitFor(Page::LevelComplete);
}

}  // namespace toffle
