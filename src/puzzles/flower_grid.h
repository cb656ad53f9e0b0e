// A light is walked over four rows of four cells. Each row hides one flower, which shows only while the light
// is on it; row by row, the flowers are the room's random code.
#pragma once

#include <set>

#include "puzzles/widget.h"

namespace toffle {

class FlowerGrid : public Widget {
 public:
  // The flag that says the grid is solved.
  static constexpr const char* kSolved = "opensymbol";

  FlowerGrid(Clip& clip, PuzzleHost& host) : Widget(clip, host, "z", 16) {}

  void setUp() override;

 private:
  void press(int k) override;

  int light_ = 4;
  std::array<int, 4> flowerCells_{};
  std::set<int> rowsFound_;
};

}  // namespace toffle
