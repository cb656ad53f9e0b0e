/*
 * Deals the pictures at random, then exchanges them by pairs of presses and checks the row after
 * every press.
 */
#include "puzzles/swap_board.h"

namespace toffle {

std::string flagsOf(const SwapBoardRules& rules) { return rules.guard + ' ' + rules.success.sets; }

SwapBoard::SwapBoard(Clip& clip, PuzzleHost& host, SwapBoardRules rules)
    : Widget(clip, host, rules.tiles, rules.target.size()), rules_(std::move(rules)) {}

void SwapBoard::setUp() {
  int k = 0;
  for (const int picture : host_.random().generateRandom(1, tileCount_)) tile(++k).show(picture);
  turnAllOn();
}

void SwapBoard::press(int k) {
  // The first press only stores its tile. Pressing the same tile again exchanges it with itself,
  // which just drops the choice.
  if (const int first = std::exchange(waiting_, waiting_ == 0 ? k : 0)) {
    const int picture = tile(first).frame();
    tile(first).show(tile(k).frame());
    tile(k).show(picture);
  }
  // If the guard was all that was missing, any press that leaves the pictures right will do.
  if (frames() != rules_.target || !host_.holds(rules_.guard)) return;
  turnAllOff();
  rules_.spins ? spin() : report(rules_.success);
}

// Needs `stop_mc` in the current view. The success follows 3100 ms after the solving press, plus
// its own delay.
void SwapBoard::spin() {
  Clip& blocker = *host_.find("stop_mc");
  blocker.visible = true;
  clip_.after(100, [this, &blocker] {
    for (int k = 1; k <= tileCount_; ++k) tile(k).tween({.rotation = k % 2 == 1 ? 180 : -180}, 3);
    clip_.after(3000, [this, &blocker] {
      blocker.visible = false;
      report(rules_.success);
    });
  });
}

}  // namespace toffle
