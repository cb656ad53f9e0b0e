// The room's start, its views and the ways between them.
#include "rooms/framework/strip_room.h"

namespace toffle {

StripRoom::StripRoom(Clip& roomClip, Mainclass& document, const StripRoomRules& rules)
    : Room(roomClip, document, rules.level, rules.clips), rules_(rules) {
  flags.declare("gameStart panelvar1 fix back");
  flags.declare(numbered("n1-", rules.itemCount));
  flags.declare(numbered("fr1-", static_cast<int>(rules.removals.size())));
  flags.declare(rules.flags);
  for (const ExaminePanel& panel : rules.panels) flags.declare(panel.oneShot);
  for (const UseRule& rule : rules.useRules) flags.declare(rule.sets);
  for (const View& view : rules.views) clip.onFrame(clip.frameOf(view.label), [this, &view] { enter(view); });
}

RoomState StripRoom::state() const {
  RoomState state = Room::state();
  state.strip = strip_->items();
  state.stripPage = strip_->page();
  return state;
}

void StripRoom::enter(const View& view) {
  if (view.label == kOverview) {
    enterOverview();
  } else {
    clip.child("backbtn").onPress([this, &view] { backfun(view); });
  }
  for (const auto& [hotspot, label] : view.hotspots) {
    clip.child(hotspot).onPress([this, &next = label] { showView(next); });
  }
  // Whether it is the pickup itself or its picture in a wider view, what is taken is gone.
  for (const auto& child : clip.children()) {
    if (child->name().starts_with("object") && taken(*child)) child->visible = false;
  }
  run(view.steps, {*this, clip});
  restore(rules_.restores);
  run(view.afterRestores, {*this, clip});
}

void StripRoom::enterOverview() {
  if (!strip_) strip_.emplace(clip);
  clip.after(10, [this] { startGame(); });
  int number = 0;
  for (const std::string& label : rules_.zoomarr)
    clip.child("hit", ++number).onPress([this, &label] { showView(label); });
}

void StripRoom::startGame() {
  // By now the player may be in a close-up, where a blocker is up for a reason.
  if (clip.label() == kOverview) clip.child("stop_mc").visible = false;
  if (!flags.claim("gameStart")) return;
  startLevel();
  clip.child("panel_stop").visible = false;
  for (Clip* icon : strip_->icons()) icon->onPress([this, item = icon->number()] { selectfn(item); });
  onFirstStart();
}

void StripRoom::backfun(const View& view) {
  const BackGift& gift = rules_.backGift;
  if (gift.item != 0 && holds(gift.when) && !holds(numbered("n", gift.item))) {
    set("back");
    addfun(gift.item);
  }
  showView(view.parent);
}

}  // namespace toffle
