// Each of these takes a level that has just started to the level-complete page, by taps alone.
#pragma once

#include <array>

#include "support/player.h"

namespace toffle {

void solveLevel1(Player& player);
void solveLevel2(Player& player);
void solveLevel3(Player& player);
void solveLevel4(Player& player);
void solveLevel5(Player& player);
void solveLevel6(Player& player);
void solveLevel7(Player& player);
// Whichever of levels 8 to 13 has started. Level 13 ends on the game-end page.
void solveModule(Player& player);

// Whichever level has started.
inline void solve(int level, Player& player) {
  constexpr std::array kBuiltIn{solveLevel1, solveLevel2, solveLevel3, solveLevel4,
                                solveLevel5, solveLevel6, solveLevel7};
  level < kFirstModule ? kBuiltIn.at(level - 1)(player) : solveModule(player);
}

}  // namespace toffle
