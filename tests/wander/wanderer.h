// A player who has no idea what to do. It taps whatever it can reach, at any pace, preferring what it has not
// tried yet, and must still get out. After every move it checks what must always be true of a room.
#pragma once

#include <map>
#include <random>
#include <set>

#include "support/player.h"

namespace toffle {

class Wanderer {
 public:
  Wanderer(int level, std::uint64_t seed) : level_(level), player_(seed), dice_(seed) {}

  // Returns the number of moves it took. Throws if it gets stuck or a check fails.
  int play();
  const std::vector<std::string>& script() const { return player_.script(); }

 private:
  struct Move {
    std::string icon;  // What to select first, if anything.
    const Target* target;
    std::string key;
  };

  bool chance(double share) { return std::uniform_real_distribution()(dice_) < share; }
  std::vector<Move> movesAmong(const std::vector<Target>& targets) const;
  void move();
  void make(const Move& move);
  void tapAround(const Target& target);
  void interrupt();
  void pause();

  void checkStrip();
  void checkShell();
  void checkEnd();

  int level_;
  Player player_;
  std::mt19937_64 dice_;
  std::map<std::string, int> tries_;
  std::set<int> held_;
  std::set<int> gone_;
  Millis checkedAt_ = 0;
  int secondsThen_ = 0;
};

}  // namespace toffle
