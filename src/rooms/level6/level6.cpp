// The scissors in the dresser free a lantern from a parcel in the trunk, and the lantern calls a balloon to
// the window. A sharp eye reaches the parcel through the trunk's hatch. The long way opens the trunk: five
// stars turn the biscuit press, whose word yields a record, whose tune opens the bell cabinet, and so on to
// the trunk's card.
#include "rooms/level6/level6.h"

#include "rooms/framework/steps.h"
#include "rooms/zoom/zoom_room.h"

namespace toffle::level6 {
namespace {

using namespace steps;

// The frames of what hand 1 holds (the card is 5), and of what hand 2 holds.
constexpr int kWheel = 2;
constexpr int kRecord = 3;
constexpr int kHeartKey = 4;
constexpr int kScissors = 3;
constexpr int kLantern = 4;

constexpr int kStarCount = 5;
constexpr const char* kAllStars = "fr1 fr2 fr3 fr4 fr5";

constexpr const char* kFlags =
    "fr1-5 "    // A star is collected.
    "cl1 "      // The sample box has been looked at.
    "cl2 "      // The press has spelt its word.
    "cl3 "      // The safe's number is on show.
    "cl5 "      // The record has played.
    "use1-5 "   // A use target has had its object.
    "open1-5";  // A lock is open.

// Adds the stars `thin<k>`, which gather in any order on one wheel, and the lantern that lights.
class Attic : public ZoomRoom {
 public:
  using ZoomRoom::ZoomRoom;

  bool taken(const Clip& pickup) const override {
    return isStar(pickup) ? holds(numbered("fr", pickup.number())) : ZoomRoom::taken(pickup);
  }

 private:
  static bool isStar(const Clip& pickup) { return !pickup.name().starts_with("thing"); }

  void take(Clip& pickup) override { isStar(pickup) ? adds1(pickup) : ZoomRoom::take(pickup); }

  void adds1(Clip& star) {
    star.visible = false;
    if (hand(1).empty()) hand(1).takeNext();
    set(numbered("fr", star.number()));
    if (Clip* wheel = hand(1).held()) onPicture(*wheel);
  }

  void onPicture(Clip& picture) override {
    for (int k = 1; k <= kStarCount; ++k) {
      Clip* mark = picture.find(numbered("yp", k));
      if (mark && holds(numbered("fr", k))) mark->pose.alpha = 1;
    }
  }

  void onSelect() override {
    const Clip* held = hand(2).held();
    if (held && held->frame() == kLantern) held->child("li").show(2);
  }
};

// Takes an object, plays to its last frame, and then does something more. Once `used` holds, its first frame
// sends it straight back to its last.
Script opensWith(const char* target, int lastFrame, Steps then, const char* used = nullptr) {
  return {{1, used ? useTargetOnce(target, used, lastFrame) : Steps{useTarget(target)}},
          {lastFrame, std::move(then)}};
}

// clang-format off
ZoomRoomRules rules() {
  return {
    .level = 6,
    .flags = kFlags,
    // Dresser, safe, trunk, sample box, bells, press, gramophone, mouse, window, owls.
    .looks = {{3.5}, {7}, {7}, {10, "cl1"}, {8}, {10}, {9}, {11}, {2}, {8}},
    .hands = {{
        {.rest = {514, 616}, .lastPickup = 4, .when = kAllStars, .restsEarlyWith = {kWheel, kRecord}, .earlyRest = 6},
        {.rest = {750, 616}, .firstPickup = 2, .lastPickup = 3},
    }},
    .useRules = {
        {.hand = 1, .held = kWheel, .target = 1, .when = kAllStars,
         .steps = {show("baseImage.place1", 2), set("use1"), advert()}},
        {.hand = 1, .held = kRecord, .target = 2, .steps = {play("baseImage.place2", 2), set("use2"), advert()}},
        {.hand = 1, .held = kHeartKey, .target = 3, .steps = {play("baseImage.cup4.box", 2), set("use3")}},
        {.hand = 2, .held = kScissors, .target = 4, .steps = {play("baseImage.cup3.box", 2), set("use4"), advert()}},
        {.hand = 2, .held = kLantern, .target = 5,
         .steps = {play("baseImage.place5", 2), set("use5"), call(&ZoomRoom::leave), advert()}},
    },
    .escaped = "use5",
    .leaveSeconds = 0.5,
    .clips = {
        {"sdagtdfyhtgiuj_1329", {{1, {offer("thin2"), offer("thin3"), offer("thin4")}}}},  // The scene.
        {"_8ij7ynh_1342", {{1, {drawer()}}, {2, {offer("thin1")}}}},                       // The dresser,
        {"tg_1344", {{2, {offer("thingg2"), offer("thin5")}}}},                            // its left cupboard
        {"gb_1350", holder(2, "thing2")},                                                  // and its right one.
        {"junh_1372", {{1, useTargetOnce("hitstobj1", "use1", 2)},                         // The press.
                       {2, {drawer()}}, {6, {set("cl2")}}}},
        {"FNH_1339", opensWith("hitstobj2", 25, {set("cl5")}, "use2")},                    // The gramophone.
        {"uth_1335", {{2, {set("cl3")}}}},                                                 // The bell cabinet.
        {"iun_1364", holder(2, "thing3")},                                                 // The safe.
        {"casket", opensWith("hitstobj3", 16, {offer("thing4")}, "use3")},
        {"_8i7juyh_1360", opensWith("hitstobj4", 25, {offer("thingg3")}, "use4")},         // The parcel.
        {"yhn_1332", opensWith("hitstobj5", 41, escape())},                                // The window.
    },
  };
}
// clang-format on

}  // namespace

// The rules are built when the level is first played rather than as the program starts, which on the web
// would hold up the first frame.
BuiltInRoom& build(Clip& clip, Mainclass& shell) {
  static const ZoomRoomRules kRules = rules();
  return clip.attach<Attic>(clip, shell, kRules);
}

}  // namespace toffle::level6
