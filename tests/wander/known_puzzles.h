// The solutions of the puzzles, which are all that the wanderer knows of the game.
#pragma once

#include "support/player.h"

namespace toffle {

struct KnownPuzzle {
  int level;
  std::string tiles;  // The path of a tile, without its number.
  std::function<void(Player&, const std::string& tiles)> solve;
};

// The puzzle that a target is a tile of, if any.
const KnownPuzzle* puzzleWith(int level, const Target& target);

}  // namespace toffle
