// The machine's scoops open the cupboard, whose seeds grow the strawberry for the cake, whose chocolate opens
// the fridge. A candle thaws the strongbox, which shows half of the door's code; a milkshake for the penguin
// earns the parts of the clock, which shows the other half.
#include "rooms/level7/level7.h"

#include "rooms/framework/steps.h"
#include "rooms/zoom/zoom_room.h"

namespace toffle::level7 {
namespace {

using namespace steps;

// The frames of what hand 1 holds...
constexpr int kCandle = 2;
constexpr int kBanana = 3;
constexpr int kPendulum = 4;
// ...and of what hand 2 holds.
constexpr int kLever = 2;
constexpr int kSeeds = 3;
constexpr int kWateringCan = 4;
constexpr int kStrawberry = 5;
constexpr int kChocolate = 6;
constexpr int kMatches = 7;
constexpr int kMilk = 8;
constexpr int kMilkshake = 9;
constexpr int kWindingKey = 10;

constexpr const char* kFlags =
    "cl1 "                        // The menu has been looked at.
    "cl4 "                        // The fruit drawer is open.
    "open3 "                      // The machine has filled its cones.
    "open1-2 open5 open7 open9 "  // The lock of the cart, cupboard, door, strongbox or fridge is open.
    "use1-7 use9 use11 "          // A use target has had its first object.
    "use12";                      // The clock is wound.

// clang-format off
std::vector<HandUseRule> useRules() {
  return {
    // The machine.
    {.hand = 2, .held = kLever, .target = 1, .steps = {show("baseImage.place1", 2), set("use1"), advert()}},
    // The flowerpot.
    {.hand = 2, .held = kSeeds, .target = 5, .steps = {show("baseImage.place5", 2), set("use5")}},
    {.hand = 2, .held = kWateringCan, .target = 6, .steps = {play("baseImage.place5", 2), set("use6"), advert()}},
    // The cake.
    {.hand = 2, .held = kStrawberry, .target = 2,
     .steps = {show("baseImage.place2.strb", 2), set("use2"), after(500, {show("baseImage.place2", 2), advert()})}},
    {.hand = 2, .held = kChocolate, .target = 3, .steps = {play("baseImage.place2", 3), set("use3")}},
    // The frozen strongbox.
    {.hand = 1, .held = kCandle, .target = 7, .steps = {show("baseImage.cu4.can", 2), set("use7"), advert()}},
    {.hand = 2, .held = kMatches, .target = 7, .when = "use7",
     .steps = {show("baseImage.cu4.can", 3), after(800, {show("baseImage.cu4", 2), advert()})}},
    // The blender.
    {.hand = 2, .held = kMilk, .target = 9, .steps = {show("baseImage.place9.pla.can", 2), set("use9")}},
    {.hand = 1, .held = kBanana, .target = 9, .when = "use9",
     .steps = {show("baseImage.place9.pla.can", 3), advert(), after(800, {show("baseImage.place9.pla", 2)})}},
    // The penguin.
    {.hand = 2, .held = kMilkshake, .target = 4,
     .steps = {show("baseImage.place4.sa", 2), set("use4"), after(500, {show("baseImage.place4", 2), advert()})}},
    // The clock.
    {.hand = 1, .held = kPendulum, .target = 11, .steps = {show("baseImage.place11", 2), set("use11"), advert()}},
    {.hand = 2, .held = kWindingKey, .target = 11, .when = "use11",
     .steps = {show("baseImage.place11", 3), set("use12"), advert()}},
  };
}

Script creamMachine() {
  return {
      {1, useTargetOnce("hitstobj1", "use1", 2)},
      {2, {drawer({play("baseImage.cre.ma.s1", 2), play("baseImage.cre.ma.s2", 2), play("baseImage.cre.ma.s3", 2)})}},
      {3, {set("open3")}},
  };
}
Script flowerpot() {
  return {{1, useTargetOnce("hitstobj5", "use5", 2)},
          {2, useTargetOnce("hitstobj6", "use6", 15)},
          {15, {offer("thingg4")}}};
}
Script cake() { return {{1, useTargetOnce("hitstobj2", "use2", 2)}, {2, useTargetOnce("hitstobj3", "use3", 17)}}; }
Script frozenBox() { return {{1, {useTarget("hitstobj7")}}}; }
Script blender() { return {{1, {useTarget("hitstobj9")}}, {2, {offer("thingg8")}}}; }
Script penguin() { return {{1, useTargetOnce("hitstobj4", "use4", 2)}, {2, {offer("thing3"), offer("thingg9")}}}; }
Script pendulumClock() {
  return {{1, {useTarget("hitstobj11")}}, {2, {useTarget("hitstobj11")}}, {3, {play("baseImage.place11.clo", 2)}}};
}
Script cart() { return {{60, {offer("thing1"), offer("thingg3")}}}; }
Script cupboard() { return {{2, {offer("thingg2"), offer("thingg5")}}}; }
Script mouseCurtain() {
  return {{1, {[](const Cue& cue) { cue.clip.child("zs1").onClick([cue] { cue.clip.play(2); }); }}}};
}

Script opensOn(Step inside) { return {{1, {drawer()}}, {2, {std::move(inside)}}}; }

ZoomRoomRules rules() {
  return {
    .level = 7,
    .flags = kFlags,
    // Machine, flowerpot, cupboard, cake, cart, strongbox, blender, door, clock, fridge, fruit drawer, penguin,
    // menu, counter.
    .looks = {{4}, {7}, {5}, {6}, {4}, {6}, {7}, {11}, {6}, {5}, {8}, {5}, {8, "cl1"}, {2}},
    .hands = {{
        {.rest = {452, 616}, .lastPickup = 3},
        {.rest = {780, 616}, .lastPickup = 9,
         .restsEarlyWith = {kSeeds, kWateringCan, kStrawberry, kMilkshake}, .earlyRest = 8},
    }},
    .useRules = useRules(),
    .escaped = "open5",
    .leaveSeconds = 1,
    .clips = {
        {"sgtdxyhfcj_1210", holder(1, "thingg1")},      // The scene.
        {"tegf_1247", creamMachine()},
        {"ncgfrastgfb_1259", flowerpot()},
        {"r6yhn_1276", cake()},
        {"YSRFG_1281", frozenBox()},
        {"RGDB_1219", blender()},
        {"_7tujm_1271", penguin()},
        {"thfg_1256", pendulumClock()},
        {"yb_1250", cart()},
        {"n_1223", cupboard()},
        {"OU6HJYN_1284", mouseCurtain()},
        {"YTH_1285", holder(2, "thingg7")},             // The fridge.
        {"CGSE4DRG_1214", opensOn(offer("thingg6"))},   // The counter's left drawer,
        {"fgsg_1286", opensOn(offer("thing2"))},        // and its right one.
        {"dtg_1229", opensOn(set("cl4"))},              // The fruit drawer.
        {"THGGFZSGB_1243", {{14, escape()}}},           // The door.
    },
  };
}
// clang-format on

}  // namespace

// The rules are built when the level is first played rather than as the program starts, which on the web
// would hold up the first frame.
BuiltInRoom& build(Clip& clip, Mainclass& shell) {
  static const ZoomRoomRules kRules = rules();
  return clip.attach<ZoomRoom>(clip, shell, kRules);
}

}  // namespace toffle::level7
