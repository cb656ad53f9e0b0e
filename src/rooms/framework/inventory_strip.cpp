/*
 * Shows the held items on the strip by working out the positions afresh from two things, the list
 * of items and the page. Taking or dropping an item changes the list and an arrow press changes
 * the page, and each change then ends in layOut, which moves slots and icons to match. The glow on
 * an icon is the record of the selection, so layOut copies it to that icon's slot.
 */
#include "rooms/framework/inventory_strip.h"

#include <algorithm>

namespace toffle {
namespace {

constexpr size_t kSlots = 30;
constexpr size_t kSlotsPerPage = 5;
constexpr int kLastPage = 3;
// Where the slots of earlier pages wait, out of view.
constexpr Point kParked{0.45, -428.6};

}  // namespace

InventoryStrip::InventoryStrip(Clip& room) : room_(room), strip_(room.child("inventory")) {
  // Read before layOut first moves a slot, since the places on later pages are taken from these.
  for (size_t i = 0; i < kSlots; ++i) designPositions_.push_back(slot(i).position());
  room_.child("next_inv").onPress([this] { movenext_inv(); });
  room_.child("prev_inv").onPress([this] { moveprev_inv(); });
}

std::vector<Clip*> InventoryStrip::icons() const {
  std::vector<Clip*> found;
  for (const auto& child : strip_.children()) {
    if (child->name().starts_with("obj")) found.push_back(child.get());
  }
  return found;
}

bool InventoryStrip::holds(int item) const {
  return std::find(items_.begin(), items_.end(), item) != items_.end();
}

void InventoryStrip::placeobj(int item) {
  if (holds(item)) return;
  items_.push_back(item);
  icon(item).visible = true;
  move_inv();
}

void InventoryStrip::remove(int item) {
  if (std::erase(items_, item) == 0) return;
  icon(item).visible = false;
  move_inv();
}

void InventoryStrip::highlight(int item) const {
  clearGlows();
  icon(item).glow = kSelectionGlow;
  layOut();
}

void InventoryStrip::clearGlows() const {
  for (const auto& child : strip_.children()) child->glow.reset();
}

bool InventoryStrip::checkout() const {
  // With five items page 0 has no next page; the sixth gives it one.
  return page_ < kLastPage && items_.size() > kSlotsPerPage * (page_ + 1);
}

void InventoryStrip::move_inv() {
  // `next_hit` is visible while the arrow is off, so equal values mean that the arrow is out of
  // date.
  if (checkout() == room_.child("next_hit").visible) setArrow("next", checkout());
  layOut();
}

void InventoryStrip::movenext_inv() {
  page_ = std::min(page_ + 1, kLastPage);
  setArrow("next", checkout(), page_ > 1 ? 0.58 : 0.5);
  setArrow("prev", true);
  layOut();
}

void InventoryStrip::moveprev_inv() {
  page_ = std::max(page_ - 1, 0);
  setArrow("next", checkout());
  setArrow("prev", page_ > 0);
  layOut();
}

void InventoryStrip::setArrow(const std::string& direction, bool enabled, double disabledAlpha) const {
  room_.child(direction + "_inv").pose.alpha = enabled ? 1 : disabledAlpha;
  room_.child(direction + "_hit").visible = !enabled;
}

void InventoryStrip::layOut() const {
  const size_t firstShown = kSlotsPerPage * page_;
  for (size_t i = 0; i < kSlots; ++i) {
    Clip& place = slot(i);
    // On page 1 `firstShown` is 5: slots 0 to 4 are parked and slot 7 takes design position 2.
    place.moveTo(i < firstShown ? kParked : designPositions_[i - firstShown]);
    place.glow.reset();
    if (i >= items_.size()) continue;
    Clip& held = icon(items_[i]);
    held.moveTo(place.position());
    // The selection's glow follows its item from slot to slot.
    if (held.glow == kSelectionGlow) place.glow = kSelectionGlow;
  }
}

}  // namespace toffle
