// The puzzles that wait for a clue, in the rooms with a strip.
#pragma once

#include <functional>

#include "support/player.h"

namespace toffle {

// A puzzle in a view that every entry builds anew, and what it waits for besides its answer.
struct CluedPuzzle {
  std::function<void(Player&)> allButClue;  // From the start to the overview, with everything but the clue.
  std::vector<std::string> way;             // From the overview into the puzzle's view.
  std::string tiles;                        // The tiles' name without their number, as in "puzzleb1.z".
  std::vector<int> answer;                  // The frame of each tile.
  bool swaps = false;                       // Its tiles exchange pictures, rather than turn as dials.
  std::function<void(Player&)> findClue;    // From the overview back to it.
  std::string solved;                       // The room's flag for its success.
};

// Works the puzzle out before its clue is found and sees it refuse; then finds the clue, comes back and sees
// the same answer accepted.
void expectToWaitForItsClue(Player& player, const CluedPuzzle& puzzle);

}  // namespace toffle
