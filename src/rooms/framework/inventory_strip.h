// The strip of item slots along a room, shown five at a time. The items held always fill the first slots, in
// the order in which they came.
#pragma once

#include <vector>

#include "stage/clip.h"

namespace toffle {

inline constexpr Glow kSelectionGlow{.colour = 0xFFFFFF, .blur = 7, .strength = 7, .quality = 7};

class InventoryStrip {
 public:
  // Takes over the room's `inventory` and its arrows, which stand in every view.
  explicit InventoryStrip(Clip& room);
  InventoryStrip(const InventoryStrip&) = delete;
  InventoryStrip& operator=(const InventoryStrip&) = delete;
  ~InventoryStrip() = default;

  Clip& icon(int item) const { return strip_.child("obj", item); }
  // Every icon that the art has.
  std::vector<Clip*> icons() const;
  const std::vector<int>& items() const { return items_; }
  bool holds(int item) const;
  int page() const { return page_; }

  // Into the first free slot. An item that is held already keeps the slot it has.
  void placeobj(int item);
  // The items behind it close the gap. Nothing happens if it is not held.
  void remove(int item);

  // Makes this item's icon and slot the only ones that glow.
  void highlight(int item) const;
  void clearGlows() const;

 private:
  Clip& slot(size_t index) const { return strip_.child("pos", static_cast<int>(index) + 1); }
  // Whether the page after the one shown holds an item, and can be reached.
  bool checkout() const;
  void move_inv();
  void movenext_inv();
  void moveprev_inv();
  void setArrow(const std::string& direction, bool enabled, double disabledAlpha = 0.5) const;
  void layOut() const;

  Clip& room_;
  Clip& strip_;
  std::vector<Point> designPositions_;
  std::vector<int> items_;
  int page_ = 0;
};

}  // namespace toffle
