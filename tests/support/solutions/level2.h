// The stretches of level 2's solution. Each starts and ends on the overview.
#pragma once

#include "support/player.h"

namespace toffle::level2 {

void gatherChocolates(Player& player);
void pieceTicketTogether(Player& player);
void winCoin(Player& player);
// With the coin in the strip. The note comes out of the candyfloss, and reading it gives the arrows.
void fetchNote(Player& player);
void readNote(Player& player);
void winScissors(Player& player);

// The three trails from their start, in any order.
void winPinkPinwheel(Player& player);
void winGreenPinwheel(Player& player);
void winBluePinwheel(Player& player);

}  // namespace toffle::level2
