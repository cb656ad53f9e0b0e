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

// The stars turn the press until it spells the word.
void spellTheWord(Player& player) {
  gatherStars(player);
  lookAt(player, kPress);
  useHand(player, 1, 1);
  for (int turn = 0; turn < 4; ++turn) player.press("place1.zs1");
}

// The record plays the bells' tune, and the bells open their cabinet on the safe's number.
void ringTheBells(Player& player) {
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
}

// The heart key opens the casket in the bell cabinet, which holds the card.
void fetchCard(Player& player) {
  player.press("thing3");
  lookAt(player, kBells);
  useHand(player, 1, 3);
  player.press("thing4");
}

}  // namespace

const std::vector<DialLockStage>& dialLockStages() {
  static const std::vector<DialLockStage> stages{
      {[](Player& player) { lookAt(player, kSamples); }, kDresser, "canpu1", {2, 1, 4, 3}},
      {spellTheWord, kDresser, "canpu2", {25, 21, 13, 13, 25}},
      {ringTheBells, kSafe, "canpu3", {4, 5, 9, 8}},
      {fetchCard, kTrunk, "canpu4", {3, 1, 4, 2, 4, 3, 1, 2}},
  };
  return stages;
}

void openLock(Player& player, const DialLockStage& stage) {
  lookAt(player, stage.look);
  player.dial(stage.lock + ".s", stage.code);
}

void openLeftCupboard(Player& player) {
  const DialLockStage& first = dialLockStages().front();
  first.findClue(player);
  openLock(player, first);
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
  for (const DialLockStage& stage : dialLockStages()) {
    stage.findClue(player);
    openLock(player, stage);
  }
  fetchLantern(player);
  useHand(player, 2, 5);
  player.waitFor(Page::LevelComplete);
}

}  // namespace toffle
