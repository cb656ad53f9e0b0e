// Plays the game as the other tests do, and prints the touches and waits for the browser tests to repeat.
#include <iostream>

#include "support/solutions.h"
#include "support/solutions/level4.h"

namespace toffle {
namespace {

// `start` chooses the level, from the start-up page. `play` goes on once the level has arrived.
nlohmann::json transcript(int level, const std::function<void(Player&)>& play) {
  Player player;
  player.startLevel(level);
  const std::vector<std::string> start = player.script();
  play(player);
  return {{"start", start},
          {"play", std::vector(player.script().begin() + std::ssize(start), player.script().end())}};
}

void openCone(Player& player) {
  level4::takeCone(player);
  player.select(13);
  player.press("cone1");
  player.wait(500);
}

}  // namespace
}  // namespace toffle

int main() try {
  using namespace toffle;
  std::cout << nlohmann::json{{"level6", transcript(6, solveLevel6)},
                              {"cone", transcript(4, openCone)},
                              {"level12", transcript(12, solveModule)}};
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
