// The shop's facts: what its use targets take, what its clips and views do, and how they are restored.
#pragma once

#include "rooms/framework/room.h"

namespace toffle::level1 {

inline constexpr const char* kFlags =
    "gamestart finend "                         // The level has begun; the door is open.
    "n1-27 "                                    // An item is taken.
    "r1-4 s1-4 po1-3 "                          // A ring, a stick, a lollipop is taken.
    "h2-4 h8 h10 h111 h12-20 h221-223 h24-26 "  // An item is selected.
    "panel h1 h5-7 h9 h27 "                     // A panel is open; an item has been examined.
    "h11 ja1-3 puzz1 "            // Opened: the bonbon; the coin, sweet and china jars; the egg.
    "h23 ko h21 h22 "             // The cone is in the machine; spun; taken out; on the stand.
    "puzz2 puzz3-8 puzz9 "        // The box is unlocked; a sweet is in its case; all six are.
    "stk1-5 hol1-5 l1-4 toy1-4 "  // A post, hole, lollipop cup, toy place is filled; last, all are.
    "gemm1-8 "                    // Coin in, crank turned, four times over.
    "g1-5 "                       // A tube is filled; all four are.
    "gm1-4 pap1-3 "               // A mould is filled; the second, third, fourth takes no more.
    "gm5-12 "                     // Tray put to a mould, tray taken back, four times over.
    "pu1-8 "                      // The player has turned a card up.
    "puz1 puz2 puz2v "            // The cabinet is open; closed again; closed in its own close-up.
    "norm b1 "                    // It has been seen open; its three jars are taken.
    "drr1-4";                     // A lock of the door is filled.

// What a press on an armed use target does while its item is selected.
struct Use {
  std::string target;
  int item;
  std::string when;
  std::string sets;
  int frame = 0;        // For the target to show,
  int parentFrame = 0;  // or for the clip that it is part of.
  bool staysArmed = false;
  bool staysSelected = false;
  Steps then;  // They run on the room, so their delays outlast the view.
};

const std::vector<Use>& uses();
const Use& useOf(const std::string& target);
const std::vector<ClipClass>& clipClasses();
// By label: what a close-up wires each time it is shown.
const std::map<std::string, Steps>& viewSteps();
// By item: what follows its pickup.
const std::map<int, Steps>& pickupSteps();
const std::vector<Restore>& restores();

}  // namespace toffle::level1
