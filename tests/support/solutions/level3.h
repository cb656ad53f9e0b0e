// The stages of level 3. Each starts on the overview; the first three can be played in any order.
#pragma once

#include "support/player.h"

namespace toffle::level3 {

// These end on the overview.
void winStar(Player& player);
void winFlower(Player& player);
void winHeart(Player& player);
void winDoorKey(Player& player);

// The card that the chocolate hides, unread: its pictures are the order of the clock's.
void fetchClockCard(Player& player);
// Ends with the press that sets the clock's pictures spinning.
void solveClock(Player& player);

}  // namespace toffle::level3
