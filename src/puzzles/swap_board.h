// Tiles that start shuffled. Two presses exchange two tiles' pictures, until each shows its target.
#pragma once

#include "puzzles/widget.h"

namespace toffle {

struct SwapBoardRules {
  std::string tiles;
  std::vector<int> target;
  std::string guard;
  bool spins = false;  // The solved tiles turn, with the room blocked, before the success is reported.
  Success success;
};

// The flags that the board reads and sets, with spaces between.
std::string flagsOf(const SwapBoardRules& rules);

class SwapBoard : public Widget {
 public:
  SwapBoard(Clip& clip, PuzzleHost& host, SwapBoardRules rules);

  void setUp() override;

 private:
  void press(int k) override;
  void spin();

  SwapBoardRules rules_;
  int waiting_ = 0;  // The tile of a first press.
};

}  // namespace toffle
