// The room's start, its views and the ways between them.
#include "rooms/level1/shop.h"

#include "rooms/level1/level1.h"
#include "rooms/level1/rules.h"

namespace toffle::level1 {

// Where a hotspot of an overview leads. Only a player who comes this way may go on to the deeper close-up.
struct Hotspot {
  std::string view;
  std::string inner;
  std::string deeper;
  std::string when;
};

struct Wall {
  std::string overview;
  std::string arrow;
  std::string otherWall;
  std::vector<Hotspot> hotspots;  // hit1 to hit9.
  bool backDimsGlow = false;
};

namespace {

constexpr Glow kWeakGlow{.colour = 0xFFFFCC, .blur = 2, .strength = 2, .quality = 2};

const std::array<Wall, 2> kWalls{{
    {.overview = "pg1",
     .arrow = "backbutton",
     .otherWall = "pg2",
     .hotspots = {{"s2"},                             // The candyfloss machine.
                  {"s17", "hits17", "s16"},           // The hoopla game; its posts.
                  {"s13"},                            // The gift box.
                  {"s21", "hits4", "s18"},            // The bandstand; its holes.
                  {"s24"},                            // The first two moulds.
                  {"s6", "hits6", "s5", "!b1"},       // The cabinet; its cards.
                  {"s22", "hits22", "s23", "!toy4"},  // The drawer; its toy places.
                  {"s19"},                            // The rocking horse.
                  {"s11", "hits11", "s12"}}},         // The rack; its tubes.
    {.overview = "pg2",
     .arrow = "pre_btn",
     .otherWall = "pg1",
     .hotspots = {{"s1"},                 // The bonbon.
                  {"s3", "hits3", "s4"},  // The candyfloss cupboard; its stand.
                  {"s25"},                // The last two moulds.
                  {"s9"},                 // The selection box.
                  {"s15"},                // The lollipop stand.
                  {"s8"},                 // The gumball machine.
                  {"s14"},                // The window box.
                  {"s20"},                // The boat.
                  {"s27"}},               // The door.
     .backDimsGlow = true},
}};

}  // namespace

BuiltInRoom& build(Clip& clip, Mainclass& shell) { return clip.attach<Shop>(clip, shell); }

Shop::Shop(Clip& roomClip, Mainclass& document) : Room(roomClip, document, 1, kFlags, clipClasses()) {
  checkTables();
  clip.onFrame(1, [this] { clip.show(kWalls.front().overview); });
  for (const Wall& wall : kWalls) {
    clip.onFrame(clip.frameOf(wall.overview), [this, &wall] { enterOverview(wall); });
    const Action enter = [this, &wall] { enterCloseUp(wall); };
    for (const Hotspot& hotspot : wall.hotspots) {
      clip.onFrame(clip.frameOf(hotspot.view), enter);
      if (!hotspot.deeper.empty()) clip.onFrame(clip.frameOf(hotspot.deeper), enter);
    }
  }
}

void Shop::checkTables() const {
  for (const Wall& wall : kWalls) {
    for (const Hotspot& hotspot : wall.hotspots) check("the way into " + hotspot.view, hotspot.when);
  }
  for (const auto& [label, steps] : viewSteps()) check("view " + label, steps);
  for (const auto& [item, steps] : pickupSteps()) check(numbered("the pickup of item ", item), steps);
  check(restores());
  for (const Use& use : uses()) {
    check("the use on " + use.target, use.when + ' ' + use.sets);
    check("the use on " + use.target, use.then);
  }
  checkItems();
}

RoomState Shop::state() const {
  RoomState state = Room::state();
  state.strip = strip_->items();
  state.stripPage = strip_->page();
  return state;
}

void Shop::showView(const std::string& label) {
  const bool machineRuns = holds("gemm1 !n21");
  const bool leavesOpenDoor = holds("finend") && label != "s27";
  machineRuns || leavesOpenDoor ? restore(restores()) : clip.show(label);
}

void Shop::enterOverview(const Wall& wall) {
  if (flags.claim("gamestart")) startGame();
  if (&wall == &kWalls.back()) clip.child("name_mc").visible = false;
  int number = 0;
  for (const Hotspot& hotspot : wall.hotspots) {
    Clip& hit = clip.child("hit", ++number);
    hit.onPress([this, &hotspot] { zoomTo(hotspot); });
    hit.leadTo(clip, clip.frameOf(hotspot.view));
  }
  Clip& arrow = clip.child(wall.arrow);
  arrow.onPress([this, &wall] { goToOverview(wall.otherWall); });
  arrow.leadTo(clip, clip.frameOf(wall.otherWall));
  restore(restores());
  twinkleCopies();
}

void Shop::enterCloseUp(const Wall& wall) {
  Clip& back = clip.child("back_btn");
  back.onPress([this, &wall] {
    goToOverview(wall.overview);
    if (wall.backDimsGlow && dummyObjMc_) dummyObjMc_->glow = kWeakGlow;
  });
  back.leadTo(clip, clip.frameOf(wall.overview));
  armView();
  restore(restores());
  twinkleCopies();
}

std::string Shop::offersOfView(const std::string& label) const {
  const auto found = viewSteps().find(label);
  return found == viewSteps().end() ? std::string() : offersOf(found->second);
}

void Shop::armView() {
  const auto found = viewSteps().find(clip.label());
  if (found != viewSteps().end()) run(found->second, {*this, clip});
}

void Shop::startGame() {
  startLevel();
  clip.child("invent_mc").visible = false;
  strip_.emplace(clip);
  for (Clip* icon : strip_->icons()) {
    icon->onPress([this, item = icon->number()] { select(item); });
    icon->on(Input::Enter, [this, item = icon->number()] { zoomin(item); });
    icon->on(Input::Leave, [this] { clip.child("name_mc").visible = false; });
  }
}

void Shop::zoomTo(const Hotspot& hotspot) {
  showView(hotspot.view);
  if (hotspot.inner.empty() || !holds(hotspot.when)) return;
  // A completion that is still on its way may shut the way while this view is shown.
  Clip& inner = clip.child(hotspot.inner);
  inner.onPress([this, &hotspot] {
    if (holds(hotspot.when)) showView(hotspot.deeper);
  });
  inner.leadTo(clip, clip.frameOf(hotspot.deeper));
  twinkleCopies();
}

void Shop::goToOverview(const std::string& label) {
  // Leaving a view drops the selection, so its glow goes too: an icon still lit would be refused by the
  // next lock it is tried on.
  objvarfunc();
  strip_->clearGlows();
  showView(label);
}

}  // namespace toffle::level1
