// The room's start, its pickups, the selection and the use attempt.
#include "rooms/zoom/zoom_room.h"

#include "rooms/framework/steps.h"

namespace toffle {
namespace {

constexpr int kRoomFrame = 2;
// A pickup's frames, when its art has two: as it waits for its turn, which is how it is built, and as it can
// be taken.
constexpr int kWaiting = 1;
constexpr int kLoose = 2;

// Hand 1's pickups are `thing<k>` and hand 2's `thingg<k>`; a level may have pickups of its own beside them.
bool isHandPickup(const Clip& clip) { return clip.name().starts_with("thing") && clip.number() > 0; }
// The longer prefix is the one to test, as a name that starts with `thingg` also starts with
// `thing`.
int handFor(const Clip& pickup) { return pickup.name().starts_with("thingg") ? 2 : 1; }
std::string flagOf(const Clip& pickup) {
  return numbered(handFor(pickup) == 1 ? "th" : "thh", pickup.number());
}

// The flags that the template keeps itself, and the level's.
std::string declaredBy(const ZoomRoomRules& rules) {
  // With hands that end at pickups 3 and 9, the list opens with `th1-3 thh1-9`.
  return numbered("th1-", rules.hands[0].lastPickup) + ' ' + numbered("thh1-", rules.hands[1].lastPickup) +
         ' ' + rules.flags;
}

}  // namespace

// Only checks the tables and wires the frames: frame 1 sends the clip on to frame 2, and reaching
// that runs enter(), which builds the hands.
ZoomRoom::ZoomRoom(Clip& roomClip, Mainclass& document, const ZoomRoomRules& rules)
    : Room(roomClip, document, rules.level, declaredBy(rules), rules.clips), rules_(rules) {
  checkTables();
  clip.onFrame(1, [this] { clip.show(kRoomFrame); });
  clip.onFrame(kRoomFrame, [this] { enter(); });
}

// Labels count from 1 in table order, so `use rule 3` is the third entry of useRules.
void ZoomRoom::checkTables() const {
  int number = 0;
  for (const CloseLook& look : rules_.looks) check(numbered("close look ", ++number), look.sets);
  number = 0;
  for (const HandRules& hand : rules_.hands) check(numbered("hand ", ++number), hand.when);
  number = 0;
  for (const HandUseRule& rule : rules_.useRules) {
    const std::string table = numbered("use rule ", ++number);
    check(table, rule.when);
    check(table, rule.steps);
  }
  check("the way out", rules_.escaped);
}

void ZoomRoom::enter() {
  clip.after(0, [this] { startGame(); });
  startScale_ = {scene().pose.scaleX, scene().pose.scaleY};
  backButton().visible = false;
  backButton().onPress([this] { pbackfun(); });
  for (int k = 1; k <= std::ssize(rules_.looks); ++k) {
    Clip& hotspot = clip.child("hit", k);
    hotspot.onPress([this, &hotspot] { phitfun(hotspot); });
    hotspot.leadTo(scene(), hotspot.name());
  }
  // Until this loop has filled hands_, isNext() answers false for every pickup, so the twinkle()
  // below has to come after it.
  for (const int number : {1, 2}) {
    hands_.at(number - 1)
        .emplace(clip.child("hand", number), rules_.hands.at(number - 1),
                 Hand::Listeners{.onPicture = [this](Clip& picture) { onPicture(picture); },
                                 .onPress = [this, number] { selectfun(number); }});
  }
  twinkle();
}

void ZoomRoom::startGame() {
  clip.child("panel_stop_mc").visible = false;
  startLevel();
  block(false);
}

void ZoomRoom::leave() {
  backButton().visible = false;
  block(true);
  for (const int number : {1, 2}) hand(number).leave(rules_.leaveSeconds);
}

bool ZoomRoom::taken(const Clip& pickup) const { return holds(flagOf(pickup)); }

void ZoomRoom::offer(Clip& pickup) {
  Room::offer(pickup);
  twinkle(pickup);
}

void ZoomRoom::set(const std::string& flag) {
  Room::set(flag);
  twinkle();  // A flag may be what a hand waits for.
}

bool ZoomRoom::isNext(const Clip& pickup) const {
  const int number = handFor(pickup);
  const std::optional<Hand>& taker = hands_.at(number - 1);
  // `when` can hold back a pickup whose number is right: in level 6, `thing2` also waits for all
  // five stars.
  return taker && taker->isNext(pickup.number()) && holds(rules_.hands.at(number - 1).when);
}

bool ZoomRoom::canTake(const Clip& pickup) const {
  return isNext(pickup) && hands_.at(handFor(pickup) - 1)->empty();
}

void ZoomRoom::take(Clip& pickup) {
  if (!canTake(pickup)) return;
  pickup.visible = false;
  set(flagOf(pickup));
  hand(handFor(pickup)).takeNext();
  // set() has already refreshed the pickups, but with the old counter and an empty hand;
  // takeNext() has since changed both.
  twinkle();
}

void ZoomRoom::twinkle() { twinkle(scene()); }

void ZoomRoom::twinkle(Clip& node) {
  if (isHandPickup(node)) {
    // A full hand doesn't send its next pickup back to the waiting frame; it only hides the
    // sparkle.
    if (node.frameCount() > 1) node.show(isNext(node) ? kLoose : kWaiting);
    if (Clip* sparkle = node.find("twinkle")) sparkle->visible = node.tappable() && canTake(node);
    return;
  }
  for (const auto& child : node.children()) twinkle(*child);
}

// Clears both glows first, so that one hand at most is lit, and sets num_ before onSelect() runs.
void ZoomRoom::selectfun(int number) {
  fillnull();
  num_ = number;
  hand(number).setGlow(true);
  onSelect();
}

void ZoomRoom::stobjfixed() {
  fillnull();
  num_ = 0;
}

void ZoomRoom::fillnull() {
  for (const int number : {1, 2}) hand(number).setGlow(false);
}

void ZoomRoom::freeobject(int number) {
  fillnull();
  hand(number).letGo();
  twinkle();
}

// Runs the first rule that matches the selected hand, its object's frame and the target, and whose
// `when` holds. In level 7, matches (frame 7) used on target 7 before `use7` is set fit no rule:
// they stay in the hand, but the selection is dropped, as after every attempt.
void ZoomRoom::hitfunction(Clip& target) {
  const Clip* held = num_ == 0 ? nullptr : hand(num_).held();
  for (const HandUseRule& rule : rules_.useRules) {
    const bool fits =
        held && rule.hand == num_ && rule.held == held->frame() && rule.target == target.number();
    if (!fits || !holds(rule.when)) continue;
    run(rule.steps, {*this, clip});
    freeobject(rule.hand);
    // The hand has just been emptied, so `held` must not be read for another rule.
    break;
  }
  stobjfixed();
}

namespace steps {

// The path starts at the room's clip, not at the clip whose script runs the step, and is looked up
// only when the step runs.
Step play(std::string path, int from) {
  return [path = std::move(path), from](const Cue& cue) { cue.room.clip.child(path).play(from); };
}

Step drawer(Steps steps) {
  // Gathered before the steps are moved away. The closure hides what it will set, so the flags
  // travel beside it in the Step.
  std::string flags = flagsOf(steps);
  return {[steps = std::move(steps)](const Cue& cue) {
            cue.clip.child("zs1").onClick([cue, steps] {
              // The steps come before the frame change: level 7's machine starts its three scoop
              // clips, then shows frame 3, whose script sets `open3`.
              run(steps, cue);
              cue.clip.showNext();
            });
          },
          std::move(flags)};
}

// The clip stops and the options vanish at once; only the hand-off waits the 1000 ms.
Steps escape() {
  const Step hideOptions = [](const Cue& cue) { cue.room.shell.options().visible = false; };
  return {stop(), hideOptions, after(1000, {handOff(HandOff::ScoreFirst)})};
}

}  // namespace steps
}  // namespace toffle
