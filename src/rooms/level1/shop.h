// The room of level 1: two overviews with their close-ups, the strip and six examine panels. Unlike the rooms
// of levels 2 to 5 it has no way back but to an overview, and no blocker: taps land during every delay.
#pragma once

#include <optional>

#include "rooms/framework/inventory_strip.h"
#include "rooms/framework/room.h"
#include "rooms/level1/memory_pairs.h"

namespace toffle::level1 {

struct Wall;
struct Hotspot;
struct Panel;

class Shop : public Room {
 public:
  Shop(Clip& roomClip, Mainclass& document);

  RoomState state() const override;
  // The player stays put while the gumball machine runs, and once the door is open.
  void showView(const std::string& label) override;
  bool taken(const Clip& pickup) const override;
  void hitfunction(Clip& target) override;

  InventoryStrip& strip() { return *strip_; }
  bool selected(int item) const;
  void startPairs() { pairs_.deal(); }
  // Wires the view that is shown again, for a use target that has just become ready.
  void armView();

 private:
  void checkTables() const;
  // The panels' and the stacks' flags, and each item's flag for being selected.
  void checkItems() const;
  void enterOverview(const Wall& wall);
  void enterCloseUp(const Wall& wall);
  void startGame();
  void zoomTo(const Hotspot& hotspot);
  void goToOverview(const std::string& label);

  void take(Clip& pickup) override;
  std::string offersOfView(const std::string& label) const override;
  void addfun(int item);
  void select(int item);
  void objvarfunc();
  void zoomin(int item);
  void openPanel(const Panel& panel);
  void panelClosed(const Panel& panel);

  std::optional<InventoryStrip> strip_;
  MemoryPairs pairs_{*this};
  Clip* dummyObjMc_ = nullptr;  // The icon pressed last.
};

}  // namespace toffle::level1
