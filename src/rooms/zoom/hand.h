// One of a zoom room's two hands. It holds one object at most, and takes its pickups in a fixed order.
#pragma once

#include "rooms/zoom/zoom_room_rules.h"

namespace toffle {

class Hand {
 public:
  struct Listeners {
    std::function<void(Clip& picture)> onPicture;  // The flying or the held object has just appeared.
    Action onPress;                                // On the held object, once the hand rests.
  };

  // `clip` is `hand<n>`, and its held object `obj<n>`.
  Hand(Clip& clip, const HandRules& rules, Listeners listeners);
  Hand(const Hand&) = delete;
  Hand& operator=(const Hand&) = delete;

  bool empty() const { return clip_.frame() == kEmpty; }
  bool isNext(int pickup) const { return pickup == counter_; }
  // Null while the hand is empty or the object is still flying in.
  Clip* held() const { return clip_.find(numbered("obj", clip_.number())); }

  // Plays the take animation with the next object of its order.
  void takeNext();
  void letGo() { clip_.show(kEmpty); }
  void setGlow(bool glows);

  // Makes room for a close look, at `x`.
  void lower(double x);
  void raise();
  void leave(double seconds);

 private:
  static constexpr int kEmpty = 1;

  void onTakeFrame();

  Clip& clip_;
  const HandRules& rules_;
  Listeners listeners_;
  int counter_;  // The pickup that it may take next, which is also the frame of the one that it took last.
};

}  // namespace toffle
