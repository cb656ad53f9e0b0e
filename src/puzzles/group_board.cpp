/*
 * Each press lights a tile after a short wait and counts it for its group, then clears every other
 * group that is begun but not full. The board is solved when all the counts are full.
 */
#include "puzzles/group_board.h"

#include <algorithm>

namespace toffle {
namespace {

constexpr int kUnlit = 1;
constexpr int kPressed = 2;
constexpr int kLit = 3;

}  // namespace

GroupBoard::GroupBoard(Clip& clip, PuzzleHost& host) : Widget(clip, host, "puz.s", 16) {
  clip.onFrame(2, [this] { host_.offer(clip_.child("object7")); });
}

void GroupBoard::setUp() {
  if (!host_.holds(kSolved)) turnAllOn();
}

// Equal delays run in the order they were started, so a tile pressed while it is going out still ends lit.
void GroupBoard::showSoon(int k, int frame) const {
  Clip& changing = tile(k);
  changing.after(100, [&changing, frame] { changing.show(frame); });
}

void GroupBoard::press(int k) {
  tile(k).show(kPressed);
  showSoon(k, kLit);
  // A lit tile must not answer, or a second press would count it twice.
  turnOff(k);
  // Tile 6 gives (6 - 1) / 4 = 1, the second group.
  const int pressedGroup = (k - 1) / kGroupSize;
  ++lit_[pressedGroup];

  for (int group = 0; group < static_cast<int>(lit_.size()); ++group) {
    // Full groups are passed over, so they stay lit for good.
    if (group == pressedGroup || lit_[group] == 0 || lit_[group] == kGroupSize) continue;
    lit_[group] = 0;
    for (int member = group * kGroupSize + 1; member <= (group + 1) * kGroupSize; ++member) {
      turnOn(member);
      showSoon(member, kUnlit);
    }
  }
  if (std::all_of(lit_.begin(), lit_.end(), [](int count) { return count == kGroupSize; })) {
    report({.delay = 500, .sets = kSolved, .shows = {"symbolframe", 2}});
  }
}

}  // namespace toffle
