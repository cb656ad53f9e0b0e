// The stages of level 6's solution, for tests that stop or stray on the way.
#pragma once

#include "support/zoom_moves.h"

namespace toffle::level6 {

enum Look { kDresser = 1, kSafe, kTrunk, kSamples, kBells, kPress, kGramophone, kMouse, kWindow, kOwls };

void openLeftCupboard(Player& player);
// Needs the left cupboard open. Ends at the window.
void fetchLantern(Player& player);

}  // namespace toffle::level6
