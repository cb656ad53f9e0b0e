// The toy theatre, the clock and the lamp board each lead to one of three tokens. Those unbolt the dolls'
// house, which hides the key that winds the door open.
#include "rooms/level3/level3.h"

#include "rooms/framework/steps.h"
#include "rooms/framework/strip_room.h"

namespace toffle::level3 {
namespace {

using namespace steps;

constexpr int kDiary = 1;
constexpr int kBottle = 2;
constexpr int kChocolate = 3;
constexpr int kDart = 4;
constexpr int kRocket = 5;
constexpr int kRose = 6;
constexpr int kTeddy = 7;
constexpr int kSack = 8;
constexpr int kDiaryPage = 9;
constexpr int kSweetStrip = 10;
constexpr int kClockCard = 11;
constexpr int kFlower = 12;
constexpr int kHeart = 13;
constexpr int kJelly = 14;
constexpr int kWinder = 15;
constexpr int kStar = 16;

constexpr const char* kFlags =
    "ph1-2 "        // Steps of opening the diary.
    "ph3 "          // The bottle is uncorked.
    "ph4-6 "        // Steps of unwrapping the chocolate.
    "ph7 "          // The clock's card has been read.
    "ph8 "          // The rose is open.
    "ph9-10 "       // Steps of opening the teddy's present.
    "ph11 "         // The sack is untied.
    "ph12 "         // The jelly is split.
    "ph13 "         // The rocket's nose is off.
    "ph14 "         // The door's knob is turned.
    "ph15 "         // The dolls' house is open.
    "ph16 "         // The toys stand as the diary says.
    "ph19 "         // The door's bolt is drawn.
    "ph20 "         // The clock has opened.
    "use1-2 "       // The dart is in the board; the winder in the door.
    "use3-5 "       // A token is in its lock.
    "a9-16 "        // An examined item is empty and has left the strip, by the flag of what it held.
    "openswap "     // The theatre's sweets are in order.
    "openrotswap "  // The clock's pictures are in order.
    "openmatch";    // The lamp board is lit.

constexpr const char* kTokensIn = "use3 use4 use5";

// Frame 1 keeps the toys behind bars. Each is down (1) or up (2).
Script popUpToys() {
  return {
      {2,
       {dialLock({.dials = "z",
                  .states = {1, 2},
                  .target = {1, 2, 2, 1, 2, 1},
                  .guard = "n9",
                  .success = {.sets = "ph16", .removal = 2, .view = "s3", .advert = AdvertTime::Never}})}}};
}

Script dartboard() { return {{2, {nextAfter()}}, {3, {unblock(), offer("object5")}}}; }

// Leaving the overview before the clock has opened puts that off until the return.
Script openingClock() {
  return {{2, {block(), nextAfter(500)}}, {3, {set("ph20"), picture("object6"), unblock()}}};
}

// The cuckoo comes out for a knock, and does nothing else.
Script cuckoo() { return {{1, {trigger("clockpuz1", {show(2)})}}}; }

Script dollsHouse() { return {{4, {trigger("handle", {set("ph15"), show(5)})}}, {5, {offer("object8")}}}; }

Script clockworkDoor() {
  return {{2, {nextAfter()}},
          {3, {nextAfter()}},
          {4, {unblock(), trigger("handlekk", {set("ph19"), show(5)})}},
          {5, {trigger("handlek", {set("ph14"), show(6)})}},
          {6, wayOut(HandOff::SaveFirst)}};
}

UseRule fillsLock(const char* flag, int token, const std::string& lock) {
  return {.sets = flag,
          .item = token,
          .target = 3,
          .shows = {"cupboard2." + lock, 2},
          .then = {after(300, {when(kTokensIn, {view("s9"), advert()})})}};
}

// clang-format off
StripRoomRules rules() {
  return {
    .level = 3,
    .itemCount = 16,
    .flags = kFlags,
    .zoomarr = {"s1", "s2", "s3", "s5", "s6", "s7", "s9", "s11", "s14"},
    .views = {
        {.label = kOverview},
        {.label = "s1"},                                                    // The lamp board.
        {.label = "s2", .steps = {offer("object1"), offer("object2")}},     // The tea table.
        {.label = "s3", .hotspots = {{"hita1", "s4"}}},                     // The theatre...
        {.label = "s4", .parent = "s3"},                                    // ...and its stage.
        {.label = "s5", .steps = {useTarget("hitobj1")}},                   // The dartboard.
        {.label = "s6", .steps = {offer("object3")}},                       // The train.
        {.label = "s7", .hotspots = {{"hita2", "s8"}}},                     // The clock...
        {.label = "s8", .parent = "s7"},                                    // ...its face...
        {.label = "s14", .steps = {offer("object6")}},                      // ...and its open case.
        {.label = "s9", .hotspots = {{"hita3", "s10"}}},                    // The dolls' house...
        {.label = "s10", .parent = "s9", .steps = {useTarget("hitobj3")}},  // ...and its locks.
        {.label = "s11", .steps = {useTarget("hitobj2")}},                  // The door.
    },
    .restores = {
        {"openswap", "toys", 2},
        {"ph16", "toys", 3},
        {"ph16", "hita1", Restore::kHidden},
        {"ph16", "cupboard1", 2},
        {"use1", "hitobj1", Restore::kHidden},
        {"use1", "target1", 3},

        {"!openrotswap", "hit9", Restore::kHidden},
        {"openrotswap", "hita2", Restore::kHidden},
        {"openrotswap !ph20", "clockpuz", 2, kOverview},
        {"openrotswap", "clockpuz", 3, "s5 s7 s11 s14"},
        {"ph20", "clockpuz", 3},
        {"n6", "clockpuz.object6", Restore::kHidden},

        {"openmatch", "symbolframe", 2},
        {"openmatch", "symbolframe1", 2},

        {"use3", "cupboard2.ck1", 2},
        {"use4", "cupboard2.ck2", 2},
        {"use5", "cupboard2.ck3", 2},
        {kTokensIn, "hita3", Restore::kHidden},
        {kTokensIn, "cupboard2", 4},
        {"ph15", "cupboard2", 5},

        {"use2", "hitobj2", Restore::kHidden},
        {"use2", "escapeway", 4},
        {"ph19", "escapeway", 5},
    },
    .panels = {
        {.item = kDiary, .panel = 1, .iconFrames = {{"ph1", 2}, {"ph2", 3}}, .usedUp = "n9", .oneShot = "a9"},
        {.item = kBottle, .panel = 2, .iconFrames = {{"ph3", 2}}, .usedUp = "n10", .oneShot = "a10"},
        {.item = kDiaryPage, .panel = 3},
        {.item = kSweetStrip, .panel = 4},
        {.item = kChocolate, .panel = 5, .iconFrames = {{"ph4", 2}, {"ph5", 3}, {"ph6", 4}},
         .usedUp = "n11", .oneShot = "a11"},
        {.item = kClockCard, .panel = 6, .iconFrames = {{"ph7", 2}}},
        {.item = kRocket, .panel = 7, .iconFrames = {{"ph13", 2}}, .usedUp = "n16", .oneShot = "a16"},
        {.item = kRose, .panel = 8, .iconFrames = {{"ph8", 2}}, .usedUp = "n12", .oneShot = "a12"},
        {.item = kTeddy, .panel = 9, .iconFrames = {{"ph9", 2}, {"ph10", 3}}, .usedUp = "n13", .oneShot = "a13"},
        {.item = kSack, .panel = 10, .iconFrames = {{"ph11", 2}}, .usedUp = "n14", .oneShot = "a14"},
        {.item = kJelly, .panel = 11, .iconFrames = {{"ph12", 2}}, .usedUp = "n15", .oneShot = "a15"},
    },
    .useRules = {
        {.sets = "use1", .item = kDart, .target = 1, .blocks = true, .shows = {"target1", 2},
         .hidesTarget = true, .advert = true},
        {.sets = "use2", .item = kWinder, .target = 2, .blocks = true, .shows = {"escapeway", 2},
         .hidesTarget = true, .advert = true},
        fillsLock("use3", kHeart, "ck1"),
        fillsLock("use4", kStar, "ck2"),
        fillsLock("use5", kFlower, "ck3"),
    },
    .removals = {{"openswap", kSweetStrip}, {"ph16", kDiaryPage}, {"openrotswap", kClockCard}},
    .clips = {
        // Where things are done.
        {"SDG_797", popUpToys()},
        {"nadfsv_794", holder(2, "object4")},
        {"tsrdgb_798", dartboard()},
        {"dfs_647", openingClock()},
        {"gretg_802", cuckoo()},
        {"gredg_812", dollsHouse()},
        {"BXFS_817", clockworkDoor()},
        // The same things, seen from further away.
        {"dfggbvdfsg_674", twin(2, "object4")},
        {"gdresgfs_678", twin(3, "object5")},
        {"sgfb_681", twin(2, "object7")},
        {"dgd_668", twin(5, "object8")},
        // In the examine panels.
        {"tryghr_749", wrapped({{"diary1", "ph1"}, {"diary2", "ph2"}}, "object9")},
        {"fgh_754", wrapped({{"colorbottle", "ph3"}}, "object10")},
        {"tyju_760", wrapped({{"chocky1", "ph4"}, {"chocky2", "ph5"}, {"chocky3", "ph6"}}, "object11")},
        {"th_766", wrapped({{"clues", "ph7"}})},
        {"dgdg_769", wrapped({{"dart1", "ph13"}}, "object16")},
        {"gt_773", wrapped({{"rosecandy1", "ph8"}}, "object12")},
        {"yjuht6y_777", wrapped({{"teddy1", "ph9"}, {"teddy2", "ph10"}}, "object13")},
        {"dfgb_782", wrapped({{"sacks1", "ph11"}}, "object14")},
        {"rdeg_786", wrapped({{"jelly1", "ph12"}}, "object15")},
    },
  };
}
// clang-format on

}  // namespace

// The rules are built when the level is first played rather than as the program starts, which on the web
// would hold up the first frame.
BuiltInRoom& build(Clip& clip, Mainclass& shell) {
  static const StripRoomRules kRules = rules();
  return clip.attach<StripRoom>(clip, shell, kRules);
}

}  // namespace toffle::level3
