/*
 * Deals or resets the dials at set-up, then steps one dial a press and compares the whole row with
 * the target.
 */
#include "puzzles/dial_lock.h"

#include <algorithm>

namespace toffle {

std::string flagsOf(const DialLockRules& rules) { return rules.guard + ' ' + rules.success.sets; }

// With a count of 6 and a last state of 4, the draws 4, 5 and 6 all show 4.
void shuffleDials(const Clip& lock, std::string_view dials, int count, int lastState,
                  nature::randomNumber& random) {
  int k = 0;
  for (const int drawn : random.generateRandom(1, count))
    lock.child(dials, ++k).show(std::min(drawn, lastState));
}

// The base is built before rules_, so it reads the rules before they are moved away.
DialLock::DialLock(Clip& clip, PuzzleHost& host, DialLockRules rules)
    : Widget(clip, host, rules.dials, rules.targetIsRoomCode ? 4 : rules.target.size()),
      rules_(std::move(rules)) {}

void DialLock::setUp() {
  if (rules_.start == DialLockRules::Start::FirstState) showAll(rules_.states.first);
  if (rules_.start == DialLockRules::Start::Shuffled)
    shuffleDials(clip_, rules_.dials, tileCount_, rules_.states.last, host_.random());
  turnAllOn();
}

void DialLock::press(int k) {
  Clip& dial = tile(k);
  // With states 1 to 4, a dial on 3 goes to 4 and one on 4 returns to 1.
  dial.show(dial.frame() == rules_.states.last ? rules_.states.first : dial.frame() + 1);
  if (frames() != (rules_.targetIsRoomCode ? host_.genArray() : rules_.target) || !host_.holds(rules_.guard))
    return;
  if (rules_.zoomsOut) host_.pbackfunction1();
  turnAllOff();
  report(rules_.success);
}

}  // namespace toffle
