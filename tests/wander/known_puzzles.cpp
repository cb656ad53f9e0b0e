/*
 * Holds a table of puzzle solutions, each found by its level and the path of its tiles, and the
 * small functions that build the solvers in it. `puzzleWith` matches a target to its entry, and
 * the caller then runs that entry's solver with a player and the tile path. A puzzle may have been
 * touched before its solver runs, so several of them begin with extra presses.
 */
#include "wander/known_puzzles.h"

#include <numeric>

#include "puzzles/puzzle_host.h"

namespace toffle {
namespace {

using Solver = std::function<void(Player&, const std::string&)>;

// A lock that shows its solution already was solved too early, and needs one dial turned right round.
void dialAfresh(Player& player, const std::string& tiles, const std::vector<int>& frames) {
  player.press(numbered(tiles, 1));
  player.dial(tiles, frames);
}

Solver dials(const std::vector<int>& frames) {
  // The frames are captured by copy, because the list passed in is a temporary of the table and is
  // gone when the solver runs.
  return [frames](Player& player, const std::string& tiles) { dialAfresh(player, tiles, frames); };
}

void dialRoomCode(Player& player, const std::string& tiles) {
  // The code is read from the room when the solver runs, since the table is built before there is
  // a room. The cast throws if the room is not a puzzle host.
  dialAfresh(player, tiles, dynamic_cast<const PuzzleHost&>(*player.game.bgClip).genArray());
}

Solver swaps(const std::vector<int>& frames) {
  return [frames](Player& player, const std::string& tiles) { player.arrange(tiles, frames); };
}

// Tiles that are turned or lit already are passed over.
Solver presses(const std::vector<int>& order, Millis pause = 0) {
  return [order, pause](Player& player, const std::string& tiles) {
    for (const int tile : order) {
      if (player.reachable(numbered(tiles, tile))) player.press(numbered(tiles, tile));
      player.wait(pause);
    }
  };
}

std::vector<int> upTo(int last) {
  std::vector<int> order(last);
  std::iota(order.begin(), order.end(), 1);
  return order;
}

// Any run starts over at a wrong press, so these begin with one.
Solver ascending(int last) {
  std::vector<int> order = upTo(last);
  // For a last tile of 3 the presses are 3, 3, 1, 2, 3.
  order.insert(order.begin(), {last, last});
  return presses(order);
}

Solver bells() {
  std::vector<int> order{3};
  int bell = 0;
  // Each number says how often the bell at that place is rung: bell 1 once, bell 2 nine times,
  // bell 3 not at all, bell 4 seven times. The press of bell 3 at the start is therefore a wrong
  // one.
  for (const int rings : {1, 9, 0, 7, 1, 9, 9, 5}) order.insert(order.end(), rings, ++bell);
  return presses(order);
}

// From wherever the light is, the way back up the grid passes it; the way down then visits every cell.
Solver everyCell() {
  // A path through a grid of four by four in which each cell borders on the one before, so the
  // light can follow it step by step.
  const std::vector<int> snake{1, 2, 3, 4, 8, 7, 6, 5, 9, 10, 11, 12, 16, 15, 14, 13};
  std::vector<int> order(snake.rbegin(), snake.rend());
  order.insert(order.end(), snake.begin(), snake.end());
  return presses(order, 20);
}

const KnownPuzzle kPuzzles[] = {
    {1, "p", presses({1, 7, 2, 8, 3, 5, 4, 6}, 600)},
    {2, "puzzleb1.z", dials({1, 2, 3, 3, 3, 4, 1, 3})},
    {2, "puzzleb2.z", dials({6, 3, 8, 2})},
    {2, "puzzleb4.s", ascending(8)},
    {2, "rrt.s", ascending(3)},
    {2, "cirpuz1.s", presses({1, 6, 2, 8, 3, 5, 4, 7})},
    {3, "puz.s", presses(upTo(16))},
    {3, "buzzlec2.s", swaps({4, 1, 5, 6, 2, 3})},
    {3, "swap.z", swaps({6, 5, 3, 2, 4, 1})},
    {3, "toys.z", dials({1, 2, 2, 1, 2, 1})},
    {4, "cotton.z", dials({1, 3, 2, 4})},
    {4, "puzzled1.s", ascending(6)},
    {4, "swap1.s", swaps(upTo(9))},
    {5, "puzzlee1.z", dials({2, 2, 4, 3, 1, 4})},
    {5, "puzzlee2.z", dials(std::vector(9, 1))},
    {5, "puzzlee3.z", dials({2, 1, 3, 4, 1})},
    {5, "puzzlee4.z", everyCell()},
    {5, "puzzlee5.z", dialRoomCode},
    {6, "canpu1.s", dials({2, 1, 4, 3})},
    {6, "canpu2.s", dials({25, 21, 13, 13, 25})},
    {6, "canpu3.s", dials({4, 5, 9, 8})},
    {6, "canpu4.s", dials({3, 1, 4, 2, 4, 3, 1, 2})},
    {6, "canpu5.s", bells()},
    {7, "cansol1.s", dials({2, 3, 3, 2})},
    {7, "cansol2.s", dials({3, 2, 1})},
    {7, "cansol3.s", dials({7, 5, 4, 2})},
    {7, "cansol4.s", dials({2, 1, 1, 4})},
    {7, "cansol5.s", dials({4, 1, 18, 11})},
};

}  // namespace

const KnownPuzzle* puzzleWith(int level, const Target& target) {
  for (const KnownPuzzle& puzzle : kPuzzles) {
    if (puzzle.level != level) continue;
    // The dots make the match begin at a whole clip name: the tiles "p" with number 3 match a path
    // ending in ".p3", or "p3" alone, but not one ending in "lamp3".
    if (("." + target.path).ends_with("." + numbered(puzzle.tiles, target.clip->number()))) return &puzzle;
  }
  return nullptr;
}

}  // namespace toffle
