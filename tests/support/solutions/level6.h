// The stages of level 6's solution, for tests that stop or stray on the way.
#pragma once

#include "support/zoom_moves.h"

namespace toffle::level6 {

enum Look { kDresser = 1, kSafe, kTrunk, kSamples, kBells, kPress, kGramophone, kMouse, kWindow, kOwls };

// A dial lock of the long way, with the moves that find its clue. Each clue is sought from the close look of
// the lock before it, once that lock has opened.
struct DialLockStage {
  void (*findClue)(Player&);
  Look look;
  std::string lock;
  std::vector<int> code;
};

// The four dial locks in the order of play.
const std::vector<DialLockStage>& dialLockStages();
void openLock(Player& player, const DialLockStage& stage);

void openLeftCupboard(Player& player);
// Needs the left cupboard open. Ends at the window.
void fetchLantern(Player& player);

}  // namespace toffle::level6
