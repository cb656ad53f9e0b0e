#include "support/solutions/level6.h"

#include "support/solutions.h"

namespace toffle {
namespace level6 {
namespace {

void gatherStars(Player& player) {
  player.press({"thin5", "cup1.zs1", "thin1"});
  for (const auto& [look, star] : {std::pair{kMouse, "thin2"}, {kOwls, "thin3"}, {kWindow, "thin4"}}) {
    lookAt(player, look);
    player.press(star);
  }
}

void spellTheWord(Player& player) {
  lookAt(player, kPress);
  useHand(player, 1, 1);
  for (int turn = 0; turn < 4; ++turn) player.press("place1.zs1");
  lookAt(player, kDresser);
  player.dial("canpu2.s", {25, 21, 13, 13, 25});
}

}  // namespace

void openLeftCupboard(Player& player) {
  lookAt(player, kSamples);
  lookAt(player, kDresser);
  player.dial("canpu1.s", {2, 1, 4, 3});
}

void fetchLantern(Player& player) {
  lookAt(player, kDresser);
  player.press("thingg2");
  lookAt(player, kTrunk);
  useHand(player, 2, 4);
  player.press("thingg3");
  lookAt(player, kWindow);
}

}  // namespace level6

void solveLevel6(Player& player) {
  using namespace level6;
  openLeftCupboard(player);
  gatherStars(player);
  spellTheWord(player);
  player.press("thing2");
  lookAt(player, kGramophone);
  useHand(player, 1, 2);
  player.wait(1000);

  lookAt(player, kBells);
  int bell = 0;
  for (const int rings : {1, 9, 0, 7, 1, 9, 9, 5}) {
    const std::string path = numbered("canpu5.s", ++bell);
    for (int ring = 0; ring < rings; ++ring) player.press(path);
  }
  lookAt(player, kSafe);
  player.dial("canpu3.s", {4, 5, 9, 8});
  player.press("thing3");
  lookAt(player, kBells);
  useHand(player, 1, 3);
  player.press("thing4");
  lookAt(player, kTrunk);
  player.dial("canpu4.s", {3, 1, 4, 2, 4, 3, 1, 2});

  fetchLantern(player);
  useHand(player, 2, 5);
  player.waitFor(Page::LevelComplete);
}

}  // namespace toffle
