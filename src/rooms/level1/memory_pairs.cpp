#include "rooms/level1/memory_pairs.h"

namespace toffle::level1 {
namespace {

constexpr std::array<int, MemoryPairs::kCards> kPairOf{1, 2, 3, 4, 3, 4, 1, 2};
// A card turns by narrowing from this horizontal scale, and widening to it again.
constexpr double kFullWidth = 10;
constexpr double kTurnSeconds = 0.5;
constexpr double kWidenSeconds = 1;
constexpr Millis kMissShownUntil = 500;
// The second card of a miss hurries through both halves of its turn, so that it can be read before it closes.
constexpr double kHurriedSeconds = 0.1;
constexpr const char* kBack = "ideal";
constexpr const char* kFace = "dispItem";

}  // namespace

// The cards own all delays but the check's, so that nothing left over from one visit disturbs the next.
void MemoryPairs::deal() {
  states_.fill(Card::Down);
  for (int place = 1; place <= kCards; ++place) {
    card(place).show(kFace);
    card(place).after(500, [this, place] {
      card(place).tween({.scaleX = 0}, kTurnSeconds, [this, place] { opfun(place); });
    });
  }
}

void MemoryPairs::opfun(int place) {
  closeObj(place);
  card(place).after(200, [this, place] { card(place).onPress([this, place] { rotateSquare(place); }); });
}

void MemoryPairs::rotateSquare(int place) {
  if (stateOf(place) != Card::Down) return;
  stateOf(place) = Card::Turned;
  const int first = std::exchange(objectId_, objectId_ == 0 ? place : 0);
  if (first == 0 || kPairOf.at(first - 1) == kPairOf.at(place - 1)) {
    return turn(place, kTurnSeconds, kWidenSeconds);
  }

  turn(place, kHurriedSeconds, kHurriedSeconds);
  for (const int missed : {first, place}) {
    stateOf(missed) = Card::Missed;
    room_.flags.set(numbered("pu", missed), false);
    card(missed).after(kMissShownUntil, [this, missed] {
      card(missed).tween({.scaleX = 0}, 0.1, [this, missed] { closeObj(missed); });
    });
  }
}

void MemoryPairs::turn(int place, double narrowSeconds, double widenSeconds) {
  card(place).tween({.scaleX = 1}, narrowSeconds,
                    [this, place, widenSeconds] { showItem(place, widenSeconds); });
}

void MemoryPairs::showItem(int place, double widenSeconds) {
  card(place).show(kFace);
  card(place).tween({.scaleX = kFullWidth}, widenSeconds);
  if (stateOf(place) == Card::Missed) return;
  room_.set(numbered("pu", place));
  room_.clip.after(1000, [this] { finalfunc(); });
}

void MemoryPairs::closeObj(int place) {
  stateOf(place) = Card::Down;
  room_.flags.set(numbered("pu", place), false);
  card(place).show(kBack);
  card(place).tween({.scaleX = kFullWidth}, kTurnSeconds);
}

void MemoryPairs::finalfunc() {
  if (!room_.holds("pu1 pu2 pu3 pu4 pu5 pu6 pu7 pu8 !puz1 !puz2")) return;
  room_.set("puz1");
  room_.showView("s6");
  room_.interAdFun();
}

}  // namespace toffle::level1
