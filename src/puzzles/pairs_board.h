// Eight tiles hide four pairs, to be found without a miss. The last tile turned becomes an item.
#pragma once

#include "puzzles/widget.h"

namespace toffle {

class PairsBoard : public Widget {
 public:
  // The flag that says the board is solved.
  static constexpr const char* kSolved = "nm";

  PairsBoard(Clip& clip, PuzzleHost& host) : Widget(clip, host, "s", 8) {}

  void setUp() override;

 private:
  void press(int k) override;

  std::array<int, 8> faces_{};
  int waiting_ = 0;  // The first tile of the current try.
  int pairsFound_ = 0;
};

}  // namespace toffle
