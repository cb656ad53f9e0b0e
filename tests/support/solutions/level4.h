// The way through level 4 in stretches, so that a test can stop part-way. Each starts and ends on the
// overview.
#pragma once

#include "support/player.h"

namespace toffle::level4 {

void takeTrunkPop(Player& player);
void takeCone(Player& player);
void takeTicket(Player& player);
void takeFlossPop(Player& player);
void takeJars(Player& player);
void takeCoins(Player& player);
void takeMachinePop(Player& player);
void lightWheel(Player& player);
void takeScissors(Player& player);
void takeLetter(Player& player);
// Ends on the level-complete page.
void leave(Player& player);

}  // namespace toffle::level4
