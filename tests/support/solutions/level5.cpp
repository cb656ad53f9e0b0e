/*
 * Plays level 5 by running the stages of kStages in turn, each using items that earlier ones
 * brought back. Most locks have their frames written here, but those of "puzzlee5" are read from
 * the waffle during play.
 */
#include "support/solutions/level5.h"

#include "support/solutions.h"

namespace toffle {
namespace bakery {

void getCherries(Player& player) {
  player.press({"hit11", "backbtn", "hit1", "hita2"});
  // Nine dials, all to show frame 1.
  player.dial("puzzlee2.z", std::vector(9, 1));
  player.press({"object2", "backbtn"});
  player.examine(2, {"object11"}, "close4");
}

void getHeart(Player& player) {
  player.press({"hit4", "bag1", "bag2", "bag3", "bag4", "bag5", "bag6", "object8", "backbtn"});
  player.examine(8, {"clue2", "object10"}, "close2");
}

std::vector<int> readWaffle(Player& player) {
  std::vector<int> flowers(4);
  player.press("hit7");
  // The cell on which the bee starts gives up its flower only when it is stepped on.
  for (const int cell : {3, 4, 3, 2, 1, 5, 6, 7, 8, 12, 11, 10, 9, 13, 14, 15, 16}) {
    const std::string path = numbered("puzzlee4.z", cell);
    player.press(path);
    // Frames 1 and 2 are not flowers. A flower on cell 7 goes to index (7 - 1) / 4 = 1, the second
    // row, and later sets the second dial. A row without one stays 0.
    if (const int face = player.clip(path).frame(); face > 2) flowers[(cell - 1) / 4] = face;
  }
  player.wait(300);
  player.press("backbtn");
  return flowers;
}

void getMints(Player& player) {
  const std::vector<int> flowers = readWaffle(player);
  player.press({"hit8", "hita4"});
  player.dial("puzzlee5.z", flowers);
  player.press({"object6", "backbtn"});
}

void getRightHalf(Player& player) {
  player.press({"hit2", "object16", "object14", "object18", "object15", "object17", "backbtn"});
  player.examine(14, {}, "close7");
  player.press({"hit3", "hita3"});
  player.dial("puzzlee3.z", {2, 1, 3, 4, 1});
  player.press({"object3", "backbtn"});
  player.examine(3, {"clue1", "object9"}, "close1");
}

void getScissors(Player& player) {
  // examine does not fit here, because item 9 has to be used inside the open panel of item 10.
  // Both must be in hand, from getRightHalf and getHeart.
  player.select(10);
  player.wait(500);
  player.use(9, "hitobj1");
  player.press({"hitclue2", "close3", "hit1", "hita1"});
  player.dial("puzzlee1.z", {2, 2, 4, 3, 1, 4});
  player.press({"object1", "backbtn"});
}

void getCorkscrew(Player& player) {
  player.press({"hit5", "sacks1"});
  player.use(1, "hitobj3");
  player.press({"object4", "backbtn"});
  player.examine(4, {"object13"}, "close6");
}

void getGumdrops(Player& player) {
  player.press({"hit6", "candyjar", "object5", "backbtn"});
  // Item 5 is opened and kept open in the same way, for item 13 from getCorkscrew.
  player.select(5);
  player.wait(500);
  player.use(13, "hitobj2");
  player.press({"bott1", "object12", "close5"});
  player.wait(500);
}

void getKey(Player& player) {
  player.press({"hit9", "hita5"});
  // These come from getCherries, getGumdrops and getMints, so all three must be done by now.
  for (const int sweets : {11, 12, 6}) player.use(sweets, "hitobj4");
  player.press({"object7", "backbtn"});
}

void leave(Player& player) {
  player.press({"hit10", "hita6"});
  player.use(7, "hitobj5");
  player.press({"doork", "doork1", "doork2", "doork3", "doork4", "door", "door2"});
  player.waitFor(Page::LevelComplete);
}

}  // namespace bakery

void solveLevel5(Player& player) {
  for (const auto stage : bakery::kStages) stage(player);
}

}  // namespace toffle
