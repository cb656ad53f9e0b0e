// Sixteen tiles in four groups, all to be lit. A press in another group puts out any group left half done.
// Once solved, the board shows its second frame, which offers an item.
#pragma once

#include "puzzles/widget.h"

namespace toffle {

class GroupBoard : public Widget {
 public:
  // The flag that says the board is solved.
  static constexpr const char* kSolved = "openmatch";

  GroupBoard(Clip& clip, PuzzleHost& host);

  void setUp() override;

 private:
  static constexpr int kGroupSize = 4;

  void press(int k) override;
  void showSoon(int k, int frame) const;

  std::array<int, 4> lit_{};  // How many tiles of each group are.
};

}  // namespace toffle
