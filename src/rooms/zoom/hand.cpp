/*
 * Flies a taken object into a hand and lets it be pressed once it rests there. A take moves the
 * counter on and plays the clip from frame 2; a callback on each frame up to 15 then gives the
 * pictures the counter's frame and, at the rest frame, stops the clip. The other methods light the
 * held object or move the whole hand.
 */
#include "rooms/zoom/hand.h"

#include <algorithm>

namespace toffle {
namespace {

constexpr int kTakeStart = 2;
constexpr int kTakeEnd = 15;
constexpr double kMoveSeconds = 0.5;
constexpr double kLowerBy = 100;
constexpr double kOffScreen = 1200;
constexpr Glow kHeldGlow{.blur = 5, .strength = 4, .quality = 4};

}  // namespace

Hand::Hand(Clip& clip, const HandRules& rules, Listeners listeners)
    : clip_(clip), rules_(rules), listeners_(std::move(listeners)), counter_(rules.firstPickup) {
  for (int frame = kTakeStart; frame <= kTakeEnd; ++frame) clip_.onFrame(frame, [this] { onTakeFrame(); });
}

// The counter goes first because the take frames draw whatever it says: pickup 2 appears as frame
// 3.
void Hand::takeNext() {
  ++counter_;
  clip_.play(kTakeStart);
}

void Hand::onTakeFrame() {
  for (Clip* picture : {clip_.find("obj"), held()}) {
    // A picture already on its frame is skipped, so later take frames don't report it to onPicture
    // again.
    if (!picture || picture->frame() == counter_) continue;
    picture->show(counter_);
    listeners_.onPicture(*picture);
  }
  const bool early = std::count(rules_.restsEarlyWith.begin(), rules_.restsEarlyWith.end(), counter_) > 0;
  if (clip_.frame() != (early ? rules_.earlyRest : kTakeEnd)) return;
  clip_.stop();
  clip_.child("obj", clip_.number()).onPress(listeners_.onPress);
}

// Not const: it changes what the hand shows, though only through the clip that it holds.
void Hand::setGlow(bool glows) {  // NOLINT(readability-make-member-function-const)
  if (Clip* object = held()) object->glow = glows ? std::optional(kHeldGlow) : std::nullopt;
}

void Hand::lower(double x) { clip_.tween({.x = x, .y = clip_.pose.y + kLowerBy}, kMoveSeconds); }
void Hand::raise() { clip_.tween({.x = rules_.rest.x, .y = rules_.rest.y}, kMoveSeconds); }
void Hand::leave(double seconds) { clip_.tween({.y = kOffScreen}, seconds); }

}  // namespace toffle
