// A room of levels 2 to 5: an overview and its close-ups, an inventory strip, examine panels and use rules.
// A level is a set of tables on top of it.
#pragma once

#include <optional>

#include "rooms/framework/inventory_strip.h"
#include "rooms/framework/strip_room_rules.h"

namespace toffle {

class StripRoom : public Room {
 public:
  // `rules` must outlive the room.
  StripRoom(Clip& roomClip, Mainclass& document, const StripRoomRules& rules);

  RoomState state() const override;
  bool taken(const Clip& pickup) const override;
  void hitfunction(Clip& target) override;
  void freefun(int removal) override;

 protected:
  InventoryStrip& strip() { return *strip_; }
  // Runs once, as the level's clock starts.
  virtual void onFirstStart() {}

 private:
  // Views: strip_room.cpp
  void checkTables() const;
  void enter(const View& view);
  void enterOverview();
  void startGame();
  void backfun(const View& view);

  // Items: strip_room_items.cpp
  const StackedItem* stackWithPiece(int piece) const;
  void take(Clip& pickup) override;
  std::string offersOfView(const std::string& label) const override;
  void addfun(int item);
  void addPiece(const StackedItem& stack, int piece);
  // Returns how many pieces are held afterwards.
  int changeCount(const StackedItem& stack, int change);
  void selectfn(int item);
  void openPanel(const ExaminePanel& panel);
  void panelClosed(const ExaminePanel& panel);
  void applyRule(const UseRule& rule, Clip& target);
  void stagefix();

  const StripRoomRules& rules_;
  std::optional<InventoryStrip> strip_;  // From the first showing of the overview.
  int selected_ = 0;
  std::map<int, int> piecesHeld_;  // By stacked item.
};

}  // namespace toffle
