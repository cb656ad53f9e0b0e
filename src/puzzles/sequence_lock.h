// Buttons to be pressed in ascending order, each a fixed number of times. A wrong press starts the run over.
#pragma once

#include <map>

#include "puzzles/widget.h"

namespace toffle {

struct SequenceLockRules {
  // How a button shows that it has been pressed.
  enum class Light { Frame, Spin, Ring };

  std::vector<int> presses;  // How often each button is pressed.
  Light light = Light::Frame;
  std::map<int, std::string> stepGuards;  // A press of that button counts only while its guard holds.
  std::string finishGuard;
  Success success;
};

// The flags that the lock reads and sets, with spaces between.
std::string flagsOf(const SequenceLockRules& rules);

class SequenceLock : public Widget {
 public:
  SequenceLock(Clip& clip, PuzzleHost& host, SequenceLockRules rules);

 private:
  void press(int k) override;
  bool counts(int k) const;
  void light(int k) const;
  void darkenAll() const;

  SequenceLockRules rules_;
  std::vector<int> run_;
  size_t counted_ = 0;
};

}  // namespace toffle
