// An item's way through the room: picked up, selected, examined, used up.
#include "rooms/framework/panel_motion.h"
#include "rooms/framework/strip_room.h"

namespace toffle {

// Both ends count: with pieces 5 to 8, number 8 belongs to the stack and 9 gives null, which
// callers treat as an ordinary item.
const StackedItem* StripRoom::stackWithPiece(int piece) const {
  for (const StackedItem& stack : rules_.stackedItems) {
    if (piece >= stack.firstPiece && piece <= stack.lastPiece) return &stack;
  }
  return nullptr;
}

// A piece's flag carries the pickup's own number, not its place in the stack: piece 7 of the
// family `s` is `s7`.
bool StripRoom::taken(const Clip& pickup) const {
  const StackedItem* stack = stackWithPiece(pickup.number());
  return holds(numbered(stack ? stack->pieceFlags : "n", pickup.number()));
}

void StripRoom::take(Clip& pickup) {
  pickup.visible = false;
  const StackedItem* stack = stackWithPiece(pickup.number());
  stack ? addPiece(*stack, pickup.number()) : addfun(pickup.number());
}

// The claim makes a second call for the same item do nothing.
void StripRoom::addfun(int item) {
  if (flags.claim(numbered("n", item))) strip_->placeobj(item);
}

void StripRoom::addPiece(const StackedItem& stack, int piece) {
  if (!flags.claim(numbered(stack.pieceFlags, piece))) return;
  // Compares the pieces held now, not those found so far: pieces 5 to 8 need a count of 8 - 5 + 1
  // = 4.
  if (changeCount(stack, +1) == stack.lastPiece - stack.firstPiece + 1) set(stack.complete);
  if (!stack.marks.empty())
    strip_->icon(stack.item).child(stack.marks, piece - stack.firstPiece + 1).pose.alpha = 1;
  strip_->placeobj(stack.item);
}

// A stack without an entry yet starts from 0. `change` is +1 for a pickup and -1 for a use.
int StripRoom::changeCount(const StackedItem& stack, int change) {
  const int count = piecesHeld_[stack.item] += change;
  if (!stack.countField.empty())
    strip_->icon(stack.item).child(stack.countField).text = std::to_string(count);
  return count;
}

void StripRoom::selectfn(int item) {
  strip_->highlight(item);
  selected_ = item;
  for (const ExaminePanel& panel : rules_.panels) {
    // The claim comes last, so that an item without a panel or with a closed gate leaves
    // `panelvar1` alone. The flag stays set until the panel has shrunk, which keeps a second one
    // from opening.
    if (panel.item == item && holds(panel.gate) && flags.claim("panelvar1")) openPanel(panel);
  }
}

void StripRoom::openPanel(const ExaminePanel& panel) {
  shell.ophide().visible = true;
  clip.child("panel_stop").visible = true;
  // Examining an item deselects it, so a press on a target does nothing until an item is selected
  // again.
  selected_ = 0;
  strip_->icon(panel.item).visible = false;
  Clip& frame = clip.child(numbered("panel", panel.panel) + "_mc");
  PanelMotion().grow(frame);
  run(panel.onOpen, {*this, clip});

  Clip& close = frame.child("close", panel.panel);
  close.onClick([this, &panel, &frame, &close] {
    // Taken off at the first click, so that a second one during the shrinking cannot close the
    // panel twice.
    close.off(Input::Click);
    shell.ophide().visible = false;
    PanelMotion().shrink(frame, [this, &panel] { panelClosed(panel); });
  });
}

void StripRoom::panelClosed(const ExaminePanel& panel) {
  // Comes first, because the flags it sets may decide the icon's frame and whether the item is
  // used up.
  run(panel.onClose, {*this, clip});
  clip.child("panel_stop").visible = false;
  flags.set("panelvar1", false);
  Clip& icon = strip_->icon(panel.item);
  for (const auto& [when, frame] : panel.iconFrames) {
    if (holds(when)) icon.show(frame);
  }
  if (!panel.usedUp.empty() && holds(panel.usedUp) && flags.claim(panel.oneShot)) strip_->remove(panel.item);
  // A puzzle may have taken the item away while its panel was open.
  icon.visible = strip_->holds(panel.item);
  stagefix();
}

void StripRoom::hitfunction(Clip& target) {
  if (selected_ == 0) return;
  // The loop does not stop at a match: a later rule for the same item and target is tested against
  // the flags that earlier ones have set.
  for (const UseRule& rule : rules_.useRules) {
    if (rule.item == selected_ && rule.target == target.number() && holds(rule.when)) applyRule(rule, target);
  }
  stagefix();
}

void StripRoom::applyRule(const UseRule& rule, Clip& target) {
  set("fix");
  set(rule.sets);
  // An uncounted item is used up at once. A counted one goes from 2 to 1 and stays, then from 1 to
  // 0 and goes. Its item number is looked up as a piece, so it must lie within the stack's own
  // range.
  const bool usedUp = !rule.counted || changeCount(*stackWithPiece(rule.item), -1) == 0;
  if (rule.blocks) clip.child("stop_mc").visible = true;
  Clip& changed = clip.child(rule.shows.path);
  rule.shows.frame == UseRule::kNextFrame ? changed.showNext() : changed.show(rule.shows.frame);
  if (rule.hidesTarget && usedUp) target.visible = false;
  run(rule.then, {*this, clip});
  if (usedUp) strip_->remove(rule.item);
  if (rule.advert) interAdFun();
}

void StripRoom::stagefix() {
  strip_->clearGlows();
  selected_ = 0;
}

void StripRoom::freefun(int removal) {
  const Removal& row = rules_.removals.at(removal - 1);
  // The condition is tested before the claim, so a call that comes too early can be repeated
  // later. Removals count from 1; a number outside the table throws at the lookup above.
  if (!holds(row.when) || !flags.claim(numbered("fr", removal))) return;
  strip_->remove(row.item);
  if (selected_ == row.item) stagefix();
}

}  // namespace toffle
