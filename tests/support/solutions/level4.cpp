/*
 * Plays level 4 as one chain of stages, run in order by solveLevel4 from a list of functions.
 * Nearly every stage leaves an item that a later one needs: item 13 from takeCone opens to give
 * 14, whose card comes before the dials in takeFlossPop. A stage moved forward would stop in
 * select, because its item would not be in the strip yet.
 */
#include "support/solutions/level4.h"

#include "support/solutions.h"

namespace toffle {
namespace level4 {

void takeTrunkPop(Player& player) {
  player.press({"hit1", "cupbox", "object1", "backbtn"});
  player.examine(1, {"box1", "object8"}, "close1");
}

void takeCone(Player& player) {
  player.press({"hit2", "object6", "backbtn"});
  player.examine(6, {"icecream1", "icecream2", "icecream3", "icecream4", "object13"}, "close5");
}

void takeTicket(Player& player) { player.examine(13, {"cone1", "cone2", "object14"}, "close6"); }

void takeFlossPop(Player& player) {
  player.examine(14, {"cluesc"}, "close7");
  player.press("hit3");
  player.dial("cotton.z", {1, 3, 2, 4});
  player.press({"object9", "backbtn"});
}

void takeJars(Player& player) {
  player.press({"hit5", "hita1"});
  player.arrange("swap1.s", {1, 2, 3, 4, 5, 6, 7, 8, 9});
  player.press({"merry1", "object7", "backbtn", "hit6", "hita2"});
  player.use(7, "hitobj1");
  player.press({"clickjar", "object2", "backbtn"});
}

void takeCoins(Player& player) {
  player.examine(2, {"jar1", "jar2", "jar3", "jar4", "jar5", "jar6", "object15", "object16", "object17"},
                 "close2");
}

void takeMachinePop(Player& player) {
  player.press("hit9");
  for (const char* crank : {"click1", "click2", "click3"}) {
    // The coins were taken as objects 15, 16 and 17, yet item 15 is used for all three cranks.
    // Each crank is turned before the next coin goes in.
    player.use(15, "hitobj5");
    player.press(crank);
  }
  player.press({"lollys", "lollys1", "object10", "backbtn"});
}

void lightWheel(Player& player) {
  player.press("hit8");
  // The pops came from three stages, as objects 8, 9 and 10, but all three are used as item 8. So
  // this has to follow takeMachinePop, which brings the last.
  for (int pop = 0; pop < 3; ++pop) player.use(8, "hitobj6");
  player.wait(700);
}

void takeScissors(Player& player) {
  player.press({"hit13", "object11", "backbtn", "hit7", "hita3"});
  player.use(11, "hitobj2");
  player.press({"busket1", "object3", "backbtn"});
  // Item 3 holds item 12, which takeLetter uses first. That leads to item 4 and then to item 5,
  // the one that leave opens.
  player.examine(3, {"object12"}, "close3");
}

void takeLetter(Player& player) {
  player.press("hit11");
  player.use(12, "hitobj3");
  player.press({"object4", "backbtn", "hit10"});
  player.use(4, "hitobj4");
  player.press({"object5", "backbtn"});
}

void leave(Player& player) {
  player.examine(5, {"clues1"}, "close4");
  player.press({"hit12", "hita4"});
  for (int ice = 1; ice <= 6; ++ice) player.press(numbered("puzzled1.s", ice));
  player.press({"way1", "way3", "way2"});
  player.waitFor(Page::LevelComplete);
}

}  // namespace level4

void solveLevel4(Player& player) {
  using namespace level4;
  for (const auto stretch : {takeTrunkPop, takeCone, takeTicket, takeFlossPop, takeJars, takeCoins,
                             takeMachinePop, lightWheel, takeScissors, takeLetter, leave})
    stretch(player);
}

}  // namespace toffle
