/*
 * Plays level 2 as three separate trails, which yield items 10, 13 and 14 for the three sockets
 * behind "hit9". What is picked up as "object16" is later used as item 16, so the numbers show
 * which stage feeds which. Within a trail the order is fixed, since an item must be in the strip
 * before it can be used or examined.
 */
#include "support/solutions/level2.h"

#include "support/solutions.h"

namespace toffle {
namespace level2 {

void gatherChocolates(Player& player) {
  // "hita1" lies one step deeper than "hit1", so it takes two presses on "backbtn" to reach the
  // overview again.
  player.press({"hit1", "hita1", "object1", "object2", "backbtn", "backbtn"});
  player.press({"hit8", "object3", "backbtn"});
  player.press({"hit4", "object4", "backbtn"});
}

void pieceTicketTogether(Player& player) {
  gatherChocolates(player);
  // Item 3, for instance, is opened for "chocky3" and "object19" and shut with "close3".
  for (int k = 1; k <= 4; ++k)
    player.examine(k, {numbered("chocky", k), numbered("object", 16 + k)}, numbered("close", k));
}

void winCoin(Player& player) {
  player.press("hit3");
  for (const int tile : {1, 6, 2, 8, 3, 5, 4, 7}) player.press(numbered("cirpuz1.s", tile));
  player.press("backbtn");
  player.examine(11, {"candystick", "object16"}, "close6");
}

void fetchNote(Player& player) {
  player.press({"hit4", "machinx"});
  player.use(16, "hitobj3");
  player.press({"object9", "backbtn"});
  player.examine(9, {"cottoncandy1", "cottoncandy2", "cottoncandy3", "object15"}, "close11");
}

void readNote(Player& player) {
  fetchNote(player);
  player.examine(15, {"cluepaper1"}, "close8");
}

void winScissors(Player& player) {
  player.press({"hit6", "hita4"});
  for (int k = 1; k <= 8; ++k) player.press(numbered("puzzleb4.s", k));
  player.press({"object5", "backbtn"});
}

void winPinkPinwheel(Player& player) {
  pieceTicketTogether(player);
  player.examine(17, {}, "close9");
  player.press({"hit2", "hita3"});
  player.dial("puzzleb2.z", {6, 3, 8, 2});
  player.press({"object10", "backbtn"});
}

// winCoin must come first: it yields item 16, which fetchNote puts into the machine. The note from
// there is read before the dials are set.
void winGreenPinwheel(Player& player) {
  winCoin(player);
  readNote(player);
  player.press("hit5");
  player.dial("puzzleb1.z", {1, 2, 3, 3, 3, 4, 1, 3});
  player.press({"object13", "backbtn"});
}

void winBluePinwheel(Player& player) {
  winScissors(player);
  player.press({"hit1", "hita2"});
  player.use(5, "hitobj1");
  // The second "backbtn" leaves "hit1", as "hita2" was opened from inside it; only then can "hit7"
  // be pressed.
  player.press({"object6", "backbtn", "backbtn", "hit7"});
  player.use(6, "hitobj2");
  player.press({"handlek", "object7", "backbtn"});
  player.examine(7, {"jar1", "jar2", "jar3", "object14"}, "close10");
}

}  // namespace level2

void solveLevel2(Player& player) {
  level2::winPinkPinwheel(player);
  level2::winGreenPinwheel(player);
  level2::winBluePinwheel(player);
  player.press("hit9");
  for (const auto& [pinwheel, socket] : {std::pair{10, "hitobj4"}, {13, "hitobj5"}, {14, "hitobj6"}}) {
    player.use(pinwheel, socket);
    player.wait(300);
  }
  player.press({"rrt.s1", "rrt.s2", "rrt.s3", "ways1"});
  player.waitFor(Page::LevelComplete);
}

}  // namespace toffle
