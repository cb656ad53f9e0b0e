// A row of dials that each step through their states, one step a press. The lock opens on the press that
// leaves every dial on its target while the guard holds.
#pragma once

#include "puzzles/widget.h"

namespace toffle {

struct DialLockRules {
  enum class Start { AsDrawn, FirstState, Shuffled };

  std::string dials;
  struct {
    int first;
    int last;
  } states;
  Start start = Start::AsDrawn;
  std::vector<int> target;
  bool targetIsRoomCode = false;  // Four dials, to be set to `genArray`.
  std::string guard;
  bool zoomsOut = false;
  Success success;
};

// The flags that the lock reads and sets, with spaces between.
std::string flagsOf(const DialLockRules& rules);

// Deals the states 1 to `count` among the dials. Those past the last state become the last.
void shuffleDials(const Clip& lock, std::string_view dials, int count, int lastState,
                  nature::randomNumber& random);

class DialLock : public Widget {
 public:
  DialLock(Clip& clip, PuzzleHost& host, DialLockRules rules);

  void setUp() override;

 private:
  void press(int k) override;

  DialLockRules rules_;
};

}  // namespace toffle
