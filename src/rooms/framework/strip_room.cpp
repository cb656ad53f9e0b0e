// The room's start, its views and the ways between them.
#include "rooms/framework/strip_room.h"

namespace toffle {
namespace {

// The flags that the room keeps itself, and the level's.
std::string declaredBy(const StripRoomRules& rules) {
  // Both ranges follow the table sizes: 27 items give `n1-27`, and a new row in `removals` also
  // declares its fr flag.
  return "gameStart panelvar1 fix back " + numbered("n1-", rules.itemCount) + ' ' +
         numbered("fr1-", static_cast<int>(rules.removals.size())) + ' ' + rules.flags;
}

}  // namespace

StripRoom::StripRoom(Clip& roomClip, Mainclass& document, const StripRoomRules& rules)
    : Room(roomClip, document, rules.level, declaredBy(rules), rules.clips), rules_(rules) {
  // The tables are checked before a frame callback is registered, so a view is not entered with an
  // undeclared flag in its steps.
  checkTables();
  // Each callback refers to an element of `rules.views`, so that vector must not change once the
  // room is built.
  for (const View& view : rules.views) clip.onFrame(clip.frameOf(view.label), [this, &view] { enter(view); });
}

void StripRoom::checkTables() const {
  for (const View& view : rules_.views) {
    check("view " + view.label, view.steps);
    check("view " + view.label + " after its restores", view.afterRestores);
  }
  check(rules_.restores);
  for (const StackedItem& stack : rules_.stackedItems) {
    std::string pieces;
    // Pieces 1 to 4 of the family `s` give `s1 s2 s3 s4 `; the bounds are inclusive.
    for (int piece = stack.firstPiece; piece <= stack.lastPiece; ++piece)
      pieces += numbered(stack.pieceFlags, piece) + ' ';
    check(numbered("stacked item ", stack.item), pieces + stack.complete);
  }
  for (const ExaminePanel& panel : rules_.panels) {
    const std::string table = numbered("panel ", panel.panel);
    check(table, panel.gate + ' ' + panel.usedUp + ' ' + panel.oneShot);
    for (const ExaminePanel::IconFrame& iconFrame : panel.iconFrames) check(table, iconFrame.when);
    check(table, panel.onOpen);
    check(table, panel.onClose);
  }
  // Rows are counted from 1, so the k-th removal is reported by the number that `freefun` takes.
  int number = 0;
  for (const UseRule& rule : rules_.useRules) {
    const std::string table = numbered("use rule ", ++number);
    check(table, rule.sets + ' ' + rule.when);
    check(table, rule.then);
  }
  number = 0;
  for (const Removal& removal : rules_.removals) check(numbered("removal ", ++number), removal.when);
  check("the gift of Back", rules_.backGift.when);
}

// Needs the strip, so the overview must have been entered before.
RoomState StripRoom::state() const {
  RoomState state = Room::state();
  state.strip = strip_->items();
  state.stripPage = strip_->page();
  return state;
}

// Runs on each arrival at the view's frame. The order of the last steps matters: the restores can
// override what `view.steps` showed, and `afterRestores` can override the restores.
void StripRoom::enter(const View& view) {
  if (view.label == kOverview) {
    enterOverview();
  } else {
    Clip& back = clip.child("backbtn");
    back.onPress([this, &view] { backfun(view); });
    back.leadTo(clip, clip.frameOf(view.parent));
  }
  for (const auto& [hotspot, label] : view.hotspots) leadTo(clip.child(hotspot), label);
  // Whether it is the pickup itself or its picture in a wider view, what is taken is gone.
  for (const auto& child : clip.children()) {
    // Goes by the name, so a pickup whose name does not begin with `object` has to be hidden by a
    // step or a restore.
    if (child->name().starts_with("object") && taken(*child)) child->visible = false;
  }
  run(view.steps, {*this, clip});
  restore(rules_.restores);
  run(view.afterRestores, {*this, clip});
  twinkleCopies();
}

std::string StripRoom::offersOfView(const std::string& label) const {
  for (const View& view : rules_.views) {
    if (view.label == label) return offersOf(view.steps) + ' ' + offersOf(view.afterRestores);
  }
  return {};
}

void StripRoom::enterOverview() {
  // Made once and kept, so that the items and the page survive later visits to the overview.
  if (!strip_) strip_.emplace(clip);
  clip.after(10, [this] { startGame(); });
  int number = 0;
  for (const std::string& label : rules_.zoomarr) leadTo(clip.child("hit", ++number), label);
}

void StripRoom::startGame() {
  // By now the player may be in a close-up, where a blocker is up for a reason.
  if (clip.label() == kOverview) clip.child("stop_mc").visible = false;
  // The overview schedules this on every visit; the claim lets only the first go on to start the
  // level and wire the icons.
  if (!flags.claim("gameStart")) return;
  startLevel();
  clip.child("panel_stop").visible = false;
  for (Clip* icon : strip_->icons()) icon->onPress([this, item = icon->number()] { selectfn(item); });
  onFirstStart();
}

void StripRoom::backfun(const View& view) {
  const BackGift& gift = rules_.backGift;
  // Item 0 means that the level has no gift. The gift is added before the view changes, so that
  // the parent's `enter` already finds its flag set.
  if (gift.item != 0 && holds(gift.when) && !holds(numbered("n", gift.item))) {
    set("back");
    addfun(gift.item);
  }
  showView(view.parent);
}

}  // namespace toffle
