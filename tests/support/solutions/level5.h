// The stages of level 5's solution, in their order. Each starts on the overview, and all but the last end
// there.
#pragma once

#include <array>

#include "support/player.h"

namespace toffle::bakery {

void getCherries(Player& player);
void getHeart(Player& player);
void getMints(Player& player);
void getRightHalf(Player& player);
void getScissors(Player& player);
void getCorkscrew(Player& player);
void getGumdrops(Player& player);
void getKey(Player& player);
void leave(Player& player);

inline constexpr std::array kStages{getCherries,  getHeart,    getMints, getRightHalf, getScissors,
                                    getCorkscrew, getGumdrops, getKey,   leave};

// Walks the bee over the whole waffle, and returns the flower seen in each row.
std::vector<int> readWaffle(Player& player);

}  // namespace toffle::bakery
