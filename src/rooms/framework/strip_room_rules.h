// The tables that make a room of levels 2 to 5.
//
// The framework itself keeps these flags: n<K>, item K has been taken; fr<k>, removal k is done; `gameStart`;
// `panelvar1`, an examine panel is open; `fix`, some use rule has been applied; `back`, Back has given its
// item. The level declares every other flag, those that its tables only set too; the room checks each flag
// that a table names as it is built.
#pragma once

#include "puzzles/widget.h"
#include "rooms/framework/room.h"

namespace toffle {

inline constexpr const char* kOverview = "bg1";

struct View {
  std::string label;
  std::string parent = kOverview;               // Where Back leads.
  std::map<std::string, std::string> hotspots;  // Each leads to a further close-up.
  Steps steps;                                  // Before the restores.
  Steps afterRestores;
};

// An item that several pickups make up. It takes one slot, from its first piece on.
struct StackedItem {
  int item;
  int firstPiece;
  int lastPiece;
  std::string pieceFlags;  // With a piece's number: that piece has been taken.
  std::string complete;    // The flag that is set with the last piece.
  std::string marks;       // With 1, 2, ...: the children of the icon that light up for each piece.
  std::string countField;  // Or the text field of the icon that counts the pieces held.
};

struct ExaminePanel {
  struct IconFrame {
    std::string when;
    int frame;
  };

  int item;
  int panel;
  std::string gate;
  std::vector<IconFrame> iconFrames;  // On closing, the last that holds decides.
  std::string usedUp;                 // If this holds on closing, the item leaves the strip...
  std::string oneShot;                // ...and this flag is set.
  Steps onOpen;
  Steps onClose;
};

struct UseRule {
  static constexpr int kNextFrame = -1;

  std::string sets;
  int item;
  int target;
  std::string when;
  bool blocks = false;  // The clip that it starts lifts the blocker again.
  ClipFrame shows;
  bool hidesTarget = false;
  bool counted = false;  // It uses one piece of a stacked item; the item and the target go with the last.
  Steps then;
  bool advert = false;
};

// `freefun<k>` is the k-th of these: it takes away an item that a puzzle has used up, and sets fr<k>.
struct Removal {
  std::string when;
  int item;
};

// An item that any press on Back gives, if the player walks off without it.
struct BackGift {
  std::string when;
  int item = 0;
};

struct StripRoomRules {
  int level;
  int itemCount;
  std::string flags;
  std::vector<std::string> zoomarr;  // The close-ups of the overview's hotspots, from hit1.
  std::vector<View> views;
  std::vector<Restore> restores;
  std::vector<StackedItem> stackedItems;
  std::vector<ExaminePanel> panels;
  std::vector<UseRule> useRules;
  std::vector<Removal> removals;
  BackGift backGift;
  std::vector<ClipClass> clips;
};

}  // namespace toffle
