// The ice-cream kitchen's close looks, and its solution in stages, for tests that stop part of the way.
#pragma once

#include "support/zoom_moves.h"

namespace toffle::level7 {

enum Look {
  kMachine = 1,
  kFlowerpot,
  kCupboard,
  kCake,
  kCart,
  kStrongbox,
  kBlender,
  kDoor,
  kClock,
  kFridge,
  kFruitDrawer,
  kPenguin,
  kMenu,
  kCounter
};

// In the order of play. Each ends with both hands empty.
void openCupboard(Player& player);
void openCart(Player& player);
void openFridge(Player& player);
void openStrongbox(Player& player);
void servePenguin(Player& player);
void windClock(Player& player);

}  // namespace toffle::level7
