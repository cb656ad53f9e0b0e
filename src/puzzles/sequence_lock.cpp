/*
 * Spreads the press counts into one list of expected buttons and walks along it, a step for each
 * right press. At the end of the list, the finish guard decides whether the lock opens.
 */
#include "puzzles/sequence_lock.h"

namespace toffle {
namespace {

using Light = SequenceLockRules::Light;

constexpr Glow kRingingGlow{.blur = 5, .strength = 4, .quality = 4};

}  // namespace

std::string flagsOf(const SequenceLockRules& rules) {
  std::string flags = rules.finishGuard + ' ' + rules.success.sets;
  for (const auto& [button, guard] : rules.stepGuards) flags += ' ' + guard;
  return flags;
}

SequenceLock::SequenceLock(Clip& clip, PuzzleHost& host, SequenceLockRules rules)
    : Widget(clip, host, "s", rules.presses.size()), rules_(std::move(rules)) {
  // Presses of {2, 1, 3} become the run 1, 1, 2, 3, 3, 3.
  for (int k = 1; k <= tileCount_; ++k) run_.insert(run_.end(), rules_.presses[k - 1], k);
}

bool SequenceLock::counts(int k) const {
  // The run can be complete while the finish guard fails; the length test then keeps the index in
  // range, and the next press starts over.
  if (counted_ == run_.size() || run_[counted_] != k) return false;
  return !rules_.stepGuards.contains(k) || host_.holds(rules_.stepGuards.at(k));
}

void SequenceLock::press(int k) {
  const bool right = counts(k);
  // The start of a run clears the button that a wrong press left lit.
  if (!right || counted_ == 0) darkenAll();
  // A wrong press goes back to 0 even if it is the button that starts the run.
  counted_ = right ? counted_ + 1 : 0;
  // Must follow the new count, which decides whether a ring glows.
  light(k);
  if (counted_ < run_.size() || !host_.holds(rules_.finishGuard)) return;

  turnAllOff();
  if (rules_.light == Light::Spin) {
    for (int each = 1; each <= tileCount_; ++each) light(each);
  }
  report(rules_.success);
}

void SequenceLock::light(int k) const {
  rules_.light == Light::Frame ? tile(k).show(2) : tile(k).play(2);
  if (rules_.light == Light::Ring && counted_ > 0) tile(k).glow = kRingingGlow;
}

void SequenceLock::darkenAll() const {
  if (rules_.light != Light::Ring) return showAll(1);
  for (int k = 1; k <= tileCount_; ++k) tile(k).glow.reset();
}

}  // namespace toffle
