// Four locks, a mouse and a sack of flour lead to three kinds of sweet. In their cans those free the door
// key.
#include "rooms/level5/level5.h"

#include "rooms/framework/steps.h"
#include "rooms/framework/strip_room.h"
#include "rooms/level5/clips.h"

namespace toffle::level5 {
namespace {

using namespace steps;

constexpr int kScissors = 1;
constexpr int kTart = 2;
constexpr int kRecipeBook = 3;
constexpr int kScoop = 4;
constexpr int kCorkedJar = 5;
constexpr int kMints = 6;
constexpr int kDoorKey = 7;
constexpr int kBundle = 8;
constexpr int kRightHalf = 9;
constexpr int kHeart = 10;
constexpr int kCherries = 11;
constexpr int kGumdrops = 12;
constexpr int kCorkscrew = 13;
constexpr int kSlices = 14;

constexpr const char* kFlags =
    "k14-18 ggvarr "                  // A slice is taken; all five are.
    "ph1-2 "                          // The recipe book, the bundle is open.
    "ph3 "                            // The mended heart is turned over.
    "ph4 "                            // The bottle is spilt.
    "ph5-10 "                         // The mouse is found in a bag.
    "ph11 "                           // The leaning sack is pushed over.
    "ph12 "                           // The big jar is pushed aside.
    "ph13 "                           // The framed house has been seen.
    "ph17-21 "                        // A knob of the door is turned.
    "ph14 ph16 "                      // The door is ajar; wide open.
    "opencolor openhouse openshape "  // The lock of icings, of tiles, of shapes is open.
    "opensymbol openchocky "          // The bee has found its flowers; their lock is open.
    "use1-3 "                         // The heart is mended; the jar uncorked; the sack cut.
    "use4-6 "                         // A kind of sweet is in its can.
    "use7 "                           // The key is in the door.
    "a9-13";                          // An examined item is empty and has left the strip, by what it held.

constexpr const char* kCansFull = "use4 use5 use6";

// Each game of this level has its own order of the four flowers.
class Bakery : public StripRoom {
 public:
  using StripRoom::StripRoom;

  std::vector<int> genArray() const override { return code_; }

 private:
  void onFirstStart() override { code_ = random().generateRandom(kFirstFlower, kLastFlower); }

  std::vector<int> code_;
};

UseRule fillsCan(const char* flag, int item, const std::string& can) {
  return {.sets = flag,
          .item = item,
          .target = 4,
          .shows = {"candies." + can, 2},
          .then = {when(kCansFull, {hide("hitobj4"), show("candies", 2), advert()})}};
}

// clang-format off
StripRoomRules rules() {
  return {
    .level = 5,
    .itemCount = 18,
    .flags = kFlags,
    .zoomarr = {"s2", "s4", "s5", "s7", "s9", "s10", "s11", "s12", "s14", "s17", "s1"},
    .views = {
        {.label = kOverview},
        {.label = "s1", .steps = {set("ph13")}},                              // The framed house.
        {.label = "s2", .hotspots = {{"hita1", "s8"}, {"hita2", "s3"}}},      // The dresser...
        {.label = "s8", .parent = "s2"},                                      // ...its icings...
        {.label = "s3", .parent = "s2"},                                      // ...and its tiles.
        {.label = "s4"},                                                      // The table.
        {.label = "s5", .hotspots = {{"hita3", "s6"}}},                       // The casket.
        {.label = "s6", .parent = "s5"},
        {.label = "s7"},                                                      // The bags.
        {.label = "s9"},                                                      // The sacks.
        {.label = "s10"},                                                     // The niche.
        {.label = "s11"},                                                     // The waffle.
        {.label = "s12", .hotspots = {{"hita4", "s13"}}},                     // The flower cupboard.
        {.label = "s13", .parent = "s12"},
        {.label = "s14", .hotspots = {{"hita5", "s15"}}},                     // The counter and its cans.
        {.label = "s15", .parent = "s14", .steps = {useTarget("hitobj4")}},
        {.label = "s17", .hotspots = {{"hita6", "s16"}}},                     // The door.
        {.label = "s16", .parent = "s17", .steps = {useTarget("hitobj5")}},
    },
    .restores = {
        {"ph5", "bags", 2}, {"ph6", "bags", 5}, {"ph7", "bags", 9},
        {"ph8", "bags", 11}, {"ph9", "bags", 13}, {"ph10", "bags", 14},
        {"ph12", "cupboard4", 2},
        {"openshape", "hita3", Restore::kHidden},
        {"openshape", "box.boxx", 2},
        {"opencolor", "hita1", Restore::kHidden},
        {"opencolor", "cupboard1", 2},
        {"n1", "cupboard1", 3},
        {"openhouse", "hita2", Restore::kHidden},
        {"openhouse", "cupboard2", 2},
        {"n2", "cupboard2", 3},
        {"ph11", "sacks", 2},
        {"use3", "sacks", 5},
        {"use4", "candies.can3", 2},
        {"use5", "candies.can1", 2},
        {"use6", "candies.can2", 2},
        {kCansFull, "hita5", Restore::kHidden},
        {kCansFull, "candies", 2},
        {kCansFull, "cupboard3", 2},
        {"openchocky", "hit7", Restore::kHidden},
        {"openchocky", "hita4", Restore::kHidden},
        {"openchocky", "cupboard5", 2},
        {"use7", "hitobj5", Restore::kHidden},
        {"use7", "escapeway", 2},
        {"ph17", "escapeway", 3}, {"ph18", "escapeway", 4}, {"ph19", "escapeway", 5},
        {"ph20", "escapeway", 6}, {"ph21", "escapeway", 7},
        {"ph14", "hita6", Restore::kHidden},
        {"ph14", "escapeway", 8},
    },
    .stackedItems = {
        {.item = kSlices, .firstPiece = 14, .lastPiece = 18, .pieceFlags = "k", .complete = "ggvarr", .marks = "c"},
    },
    .panels = {
        {.item = kRecipeBook, .panel = 1, .iconFrames = {{"ph1", 2}}, .usedUp = "n9", .oneShot = "a9"},
        {.item = kBundle, .panel = 2, .iconFrames = {{"ph2", 2}}, .usedUp = "n10", .oneShot = "a10"},
        {.item = kHeart, .panel = 3, .iconFrames = {{"use1", 2}, {"ph3", 3}}},
        {.item = kTart, .panel = 4, .usedUp = "n11", .oneShot = "a11"},
        {.item = kCorkedJar, .panel = 5, .iconFrames = {{"use2", 5}, {"ph4", 6}}, .usedUp = "n12", .oneShot = "a12"},
        {.item = kScoop, .panel = 6, .usedUp = "n13", .oneShot = "a13"},
        {.item = kSlices, .panel = 7, .gate = "ggvarr"},
    },
    .useRules = {
        {.sets = "use1", .item = kRightHalf, .target = 1, .shows = {"panel3_mc.backhalf", 2}, .advert = true},
        {.sets = "use2", .item = kCorkscrew, .target = 2, .blocks = true, .shows = {"panel5_mc.jar", 2},
         .advert = true},
        {.sets = "use3", .item = kScissors, .target = 3, .blocks = true, .shows = {"sacks", 3}},
        fillsCan("use4", kMints, "can3"),
        fillsCan("use5", kCherries, "can1"),
        fillsCan("use6", kGumdrops, "can2"),
        {.sets = "use7", .item = kDoorKey, .target = 5, .shows = {"escapeway", 2}, .hidesTarget = true,
         .advert = true},
    },
    .removals = {{"opencolor", kHeart}, {"openshape", kSlices}},
    .backGift = {"use3", kScoop},
    .clips = clipClasses(),
  };
}
// clang-format on

}  // namespace

// The rules are built when the level is first played rather than as the program starts, which on the web
// would hold up the first frame.
BuiltInRoom& build(Clip& clip, Mainclass& shell) {
  static const StripRoomRules kRules = rules();
  return clip.attach<Bakery>(clip, shell, kRules);
}

}  // namespace toffle::level5
