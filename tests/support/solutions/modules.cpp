/*
 * Finishes levels 8 to 13 by pressing each level's numbered pieces in a fixed order, half a second
 * apart, then waits for the page that follows.
 */
#include <map>

#include "support/solutions.h"

namespace toffle {
namespace {

struct Solution {
  const char* prefix;
  std::vector<int> presses;
};

const std::map<int, Solution> kSolutions{
    {8, {"tin", {9, 5, 4}}},
    {9, {"pad", {3, 5, 6, 4, 2, 1, 3, 5, 7, 6, 4, 2, 3, 5, 4}}},
    {10, {"beaker", {1, 2, 2, 3, 3, 1, 2, 3, 1, 2, 2, 3, 3, 1}}},
    {11,
     {"plate", {1, 2, 1, 3, 2, 3, 1, 2, 3, 1, 3, 2, 1, 2, 1, 3, 2, 3, 2, 1, 3, 1, 2, 3, 1, 2, 1, 3, 2, 3}}},
    {12, {"mirror", {6, 10, 11, 2, 7, 8, 5}}},
    {13, {"candle", {1, 3, 4, 7}}},
};

}  // namespace

void solveModule(Player& player) {
  const int level = player.game.lev;
  // `at` throws for a level with no entry, so a call from any other level fails here.
  const Solution& solution = kSolutions.at(level);
  for (const int piece : solution.presses) {
    player.wait(500);
    player.press(numbered(solution.prefix, piece));
  }
  player.waitFor(level == kLevelCount ? Page::GameEnd : Page::LevelComplete);
}

}  // namespace toffle
