/*
 * Plays level 3, where three stages each yield one token for the door key: winStar gives item 16,
 * winFlower 12 and winHeart 13. These can trade places, but winDoorKey needs all three, and
 * solveLevel3 uses the item 15 that it brings. Items are often nested, so a panel opened with
 * examine gives the next item to examine.
 */
#include "support/solutions/level3.h"

#include "support/solutions.h"

namespace toffle {
namespace level3 {

void winStar(Player& player) {
  player.press({"hit2", "object1", "object2", "backbtn"});
  player.examine(1, {"diary1", "diary2", "object9"}, "close1");
  player.examine(2, {"colorbottle", "object10"}, "close2");
  player.press({"hit3", "hita1"});
  player.examine(10, {}, "close4");
  // The card is opened while the board is already in view, so its order can be set straight after
  // it closes.
  player.arrange("swap.z", {6, 5, 3, 2, 4, 1});
  player.examine(9, {}, "close3");
  player.press({"toys.z2", "toys.z3", "toys.z5", "object4", "backbtn", "hit4"});
  player.use(4, "hitobj1");
  player.press({"object5", "backbtn"});
  player.examine(5, {"dart1", "object16"}, "close7");
}

void fetchClockCard(Player& player) {
  player.press({"hit5", "object3", "backbtn"});
  player.examine(3, {"chocky1", "chocky2", "chocky3", "object11"}, "close5");
}

void solveClock(Player& player) {
  fetchClockCard(player);
  player.examine(11, {"clues"}, "close6");
  player.press({"hit6", "hita2"});
  player.arrange("buzzlec2.s", {4, 1, 5, 6, 2, 3});
}

void winFlower(Player& player) {
  solveClock(player);
  // solveClock ends on the press that starts the pictures spinning. This lets the spin pass before
  // "hit9" is pressed, with no "backbtn" in between.
  player.wait(3600);
  player.press({"hit9", "object6", "backbtn"});
  player.examine(6, {"rosecandy1", "object12"}, "close8");
}

void winHeart(Player& player) {
  player.press("hit1");
  for (int tile = 1; tile <= 16; ++tile) player.press(numbered("puz.s", tile));
  player.press({"object7", "backbtn"});
  player.examine(7, {"teddy1", "teddy2", "object13"}, "close9");
}

void winDoorKey(Player& player) {
  player.press({"hit7", "hita3"});
  for (const int token : {13, 16, 12}) {
    player.use(token, "hitobj3");
    player.wait(400);
  }
  player.press({"handle", "object8", "backbtn"});
  // Item 8 holds item 14, which in turn holds item 15, the one used on the door.
  player.examine(8, {"sacks1", "object14"}, "close10");
  player.examine(14, {"jelly1", "object15"}, "close11");
}

}  // namespace level3

void solveLevel3(Player& player) {
  level3::winStar(player);
  level3::winFlower(player);
  level3::winHeart(player);
  level3::winDoorKey(player);
  player.press("hit8");
  player.use(15, "hitobj2");
  player.press({"handlekk", "handlek"});
  player.waitFor(Page::LevelComplete);
}

}  // namespace toffle
