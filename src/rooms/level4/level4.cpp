// The trunk, the candyfloss machine and the coin machine each give a pop. The three pops open the big wheel,
// whose star leads by way of the barrel and the sack to the rabbit, who has the order of the door's ices.
#include "rooms/level4/level4.h"

#include "rooms/framework/steps.h"
#include "rooms/framework/strip_room.h"
#include "rooms/level4/clips.h"

namespace toffle::level4 {
namespace {

using namespace steps;

constexpr int kPrizeBox = 1;
constexpr int kJars = 2;
constexpr int kPopcorn = 3;
constexpr int kCarrot = 4;
constexpr int kLetter = 5;
constexpr int kIceCream = 6;
constexpr int kHeartKey = 7;
constexpr int kPops = 8;
constexpr int kStarHandle = 11;
constexpr int kScissors = 12;
constexpr int kCone = 13;
constexpr int kTicket = 14;
constexpr int kCoins = 15;

constexpr const char* kFlags =
    "k8-10 ggvarr "     // A pop is taken; all three are.
    "l15-17 ggvarr1 "   // A coin is taken; all three are.
    "ph1 "              // The prize box is open.
    "ph2-7 "            // A jar is open.
    "ph8 "              // The letter has been read.
    "ph9-12 "           // A scoop is off the cone.
    "ph13 shake "       // The cone's lid is off; its ticket is out.
    "moble "            // The cone is being examined, so tilting tips it.
    "ph15 "             // The ticket has been read.
    "ph16 "             // The trunk is open.
    "openswap ph17 "    // The tiles are in order; the merry-go-round's roof is off.
    "ph18 "             // The biscuit barrel is open.
    "ph19 "             // The prize dials are solved.
    "ph21 "             // The basket is uncovered.
    "ph35-37 ph28-30 "  // A coin is in the machine; the crank has been turned after it.
    "ph26-27 "          // Its flap is up; the capsule is open.
    "ph31-33 ph34 "     // A pop is on the stand; the wheel is lit.
    "ph22 ph24-25 "     // The ices are solved; the bar is down; the doors are open.
    "use1-4 "           // The kiosk, the barrel's hatch, the sacks, the rabbit have had their item.
    "use5-6 "           // A coin has gone into the machine; a pop onto the stand.
    "a8 a12-15";        // An examined item is empty and has left the strip, by the flag of what it held.

// The one room that listens to the accelerometer.
class Booth : public StripRoom {
 public:
  using StripRoom::StripRoom;

  void armCone() { flags.set("moble"); }
  void disarmCone() { flags.set("moble", false); }

 private:
  void onFirstStart() override {
    acc_ = shell.platform.application.accelerometer.subscribe([this](Acceleration g) { updateHandler(g); });
  }

  void updateHandler(Acceleration g) {
    constexpr double kThreshold = 0.2;
    const bool tilted = g.x > kThreshold || g.y < kThreshold || g.z < kThreshold;
    if (!tilted || !holds("moble")) return;
    Clip& cone = clip.child("panel6_mc.coneice");
    if (cone.frame() >= kConeOpened && cone.frame() < kConeEmptied) cone.showNext();
  }

  Subscription acc_;
};

// clang-format off
StripRoomRules rules() {
  return {
    .level = 4,
    .itemCount = 17,
    .flags = kFlags,
    .zoomarr = {"s1", "s2", "s4", "s3", "s5", "s7", "s12", "s10", "s9", "s15", "s14", "s18", "s11"},
    .views = {
        {.label = kOverview},
        {.label = "s1"},                                                    // The trunk.
        {.label = "s2", .steps = {offer("object6")}},                       // The ice-cream cart.
        {.label = "s3"},                                                    // The candyfloss machine's cupboard,
        {.label = "s4"},                                                    // and its dials.
        {.label = "s5", .hotspots = {{"hita1", "s6"}}},                     // The theatre,
        {.label = "s6", .parent = "s5"},                                    // and its tiles.
        {.label = "s7", .hotspots = {{"hita2", "s8"}}},                     // The kiosk,
        {.label = "s8", .parent = "s7", .steps = {useTarget("hitobj1")}},   // and its door.
        {.label = "s9", .steps = {useTarget("hitobj5")}},                   // The coin machine.
        {.label = "s10", .steps = {useTarget("hitobj6")}},                  // The big wheel's stand,
        {.label = "s11", .steps = {offer("object11")}},                     // and its hub.
        {.label = "s12", .hotspots = {{"hita3", "s13"}}},                   // The barrel,
        {.label = "s13", .parent = "s12", .steps = {useTarget("hitobj2")}}, // and its hatch.
        {.label = "s14", .steps = {useTarget("hitobj3")}},                  // The sacks.
        {.label = "s15", .steps = {useTarget("hitobj4")}},                  // The rabbit.
        {.label = "s18", .hotspots = {{"hita4", "s16"}}},                   // The way out,
        {.label = "s16", .parent = "s18"},                                  // and its lock.
    },
    .restores = {
        {"ph16", "cupboard1", 2},
        {"openswap", "hita1", Restore::kHidden},
        {"openswap", "swappuz", 2},
        {"ph17", "swappuz", 3},
        {"use1", "hita2", Restore::kHidden},
        {"use1", "hdoor", 2},
        {"ph18", "cupboard2", 2},
        {"ph19", "cotton", 2},
        {"ph19", "cupboard4", 2},
        {"use2", "hita3", Restore::kHidden},
        {"use2", "holedoor", 3},
        {"ph21", "cupboard3", 2},
        {"use3", "hitobj3", Restore::kHidden},
        {"use3", "sacks", 5},
        {"use4", "hitobj4", Restore::kHidden},
        {"use4", "rabbit", 4},
        {"ph35", "coinbox", 2}, {"ph28", "coinbox", 4},
        {"ph36", "coinbox", 5}, {"ph29", "coinbox", 7},
        {"ph37", "coinbox", 8}, {"ph30", "coinbox", 10},
        {"ph26", "coinbox", 11}, {"ph27", "coinbox", 12},
        // Nobody can leave the stand between the third pop and the lighting of the wheel.
        {"ph31", "hitpop", 2},
        {"ph32", "hitpop", 3},
        {"ph34", "hitpop", 6},
        {"ph34", "hitpop", 5, kOverview},
        {"!ph34", "hit13", Restore::kHidden},
        {"ph22", "hita4", Restore::kHidden},
        {"ph22", "escapeway", 2},
        {"ph24", "escapeway", 3},
        {"ph25", "escapeway", 4},
    },
    .stackedItems = {
        {.item = kPops, .firstPiece = 8, .lastPiece = 10, .pieceFlags = "k", .complete = "ggvarr",
         .countField = "pop_txt1"},
        {.item = kCoins, .firstPiece = 15, .lastPiece = 17, .pieceFlags = "l", .complete = "ggvarr1",
         .countField = "coin_txt"},
    },
    .panels = {
        {.item = kPrizeBox, .panel = 1, .iconFrames = {{"ph1", 2}}, .usedUp = "k8", .oneShot = "a8"},
        {.item = kJars, .panel = 2,
         .iconFrames = {{"ph2", 2}, {"ph3", 4}, {"ph4", 6}, {"ph5", 8}, {"ph6", 11}, {"ph7", 12}},
         .usedUp = "l15 l16 l17", .oneShot = "a15"},
        {.item = kPopcorn, .panel = 3, .usedUp = "n12", .oneShot = "a12"},
        {.item = kLetter, .panel = 4, .iconFrames = {{"ph8", 2}}},
        {.item = kIceCream, .panel = 5, .iconFrames = {{"ph9", 2}, {"ph10", 3}, {"ph11", 4}, {"ph12", 5}},
         .usedUp = "n13", .oneShot = "a13"},
        {.item = kCone, .panel = 6, .iconFrames = {{"ph13", kConeOpened}, {"shake", kConeEmptied}},
         .usedUp = "n14", .oneShot = "a14", .onOpen = {call(&Booth::armCone)}, .onClose = {call(&Booth::disarmCone)}},
        {.item = kTicket, .panel = 7, .iconFrames = {{"ph15", 2}}},
    },
    .useRules = {
        {.sets = "use1", .item = kHeartKey, .target = 1, .shows = {"hdoor", 2}, .hidesTarget = true, .advert = true},
        {.sets = "use2", .item = kStarHandle, .target = 2, .blocks = true, .shows = {"holedoor", 2},
         .hidesTarget = true},
        {.sets = "use3", .item = kScissors, .target = 3, .blocks = true, .shows = {"sacks", 2},
         .hidesTarget = true, .advert = true},
        {.sets = "use4", .item = kCarrot, .target = 4, .blocks = true, .shows = {"rabbit", 2},
         .hidesTarget = true, .advert = true},
        {.sets = "use5", .item = kCoins, .target = 5, .when = "ggvarr1", .shows = {"coinbox", UseRule::kNextFrame},
         .hidesTarget = true, .counted = true},
        {.sets = "use6", .item = kPops, .target = 6, .when = "ggvarr", .shows = {"hitpop", UseRule::kNextFrame},
         .hidesTarget = true, .counted = true},
    },
    .removals = {{"ph19", kTicket}, {"ph22", kLetter}},
    .clips = clipClasses(),
  };
}
// clang-format on

}  // namespace

// The rules are built when the level is first played rather than as the program starts, which on the web
// would hold up the first frame.
BuiltInRoom& build(Clip& clip, Mainclass& shell) {
  static const StripRoomRules kRules = rules();
  return clip.attach<Booth>(clip, shell, kRules);
}

}  // namespace toffle::level4
