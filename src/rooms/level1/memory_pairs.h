// The eight memory cards on the cabinet's doors. All show their faces for a moment; finding the four pairs
// again opens the cabinet.
#pragma once

#include <array>

#include "rooms/framework/room.h"

namespace toffle::level1 {

class MemoryPairs {
 public:
  static constexpr int kCards = 8;

  explicit MemoryPairs(Room& room) : room_(room) {}

  // Starts a visit of the cards' close-up. Pairs found before are not kept, but an open first card is.
  void deal();

 private:
  enum class Card { Down, Turned, Missed };

  Clip& card(int place) const { return room_.clip.child("p", place); }
  Card& stateOf(int place) { return states_.at(place - 1); }
  void opfun(int place);
  void rotateSquare(int place);
  void turn(int place, double narrowSeconds, double widenSeconds);
  void showItem(int place, double widenSeconds);
  void closeObj(int place);
  void finalfunc();

  Room& room_;
  std::array<Card, kCards> states_{};
  int objectId_ = 0;  // The place of the open first card, or 0.
};

}  // namespace toffle::level1
