#include "support/clues.h"

#include <gtest/gtest.h>

namespace toffle {
namespace {

// Long enough for any success to reach the room, the slowest being the clock's spin of 3.1 s.
constexpr Millis kReported = 3500;

void work(Player& player, const CluedPuzzle& puzzle) {
  for (const std::string& path : puzzle.way) player.press(path);
  if (puzzle.swaps) {
    player.arrange(puzzle.tiles, puzzle.answer);
  } else {
    player.dial(puzzle.tiles, puzzle.answer);
  }
  player.wait(kReported);
}

}  // namespace

void expectToWaitForItsClue(Player& player, const CluedPuzzle& puzzle) {
  SCOPED_TRACE(puzzle.tiles);
  puzzle.allButClue(player);
  work(player, puzzle);
  EXPECT_FALSE(player.flag(puzzle.solved));
  EXPECT_TRUE(player.reachable(numbered(puzzle.tiles, 1))) << "the refused puzzle is still live";
  for (size_t step = 0; step < puzzle.way.size(); ++step) player.press("backbtn");

  puzzle.findClue(player);
  work(player, puzzle);
  EXPECT_TRUE(player.flag(puzzle.solved));
}

}  // namespace toffle
