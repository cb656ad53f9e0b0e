// The ticket, the pairs board and the row of sweets each start a trail that ends in a pinwheel. Set in
// their sockets and spun in order, the three pinwheels open the door.
#include "rooms/level2/level2.h"

#include "rooms/framework/steps.h"
#include "rooms/framework/strip_room.h"

namespace toffle::level2 {
namespace {

using namespace steps;

// The first four are the chocolates, each with a piece of the ticket inside.
constexpr int kHeart = 1;
constexpr int kEgg = 2;
constexpr int kStar = 3;
constexpr int kBell = 4;
constexpr int kScissors = 5;
constexpr int kCupboardKey = 6;
constexpr int kJar = 7;
constexpr int kCandyfloss = 9;
constexpr int kPinkPinwheel = 10;
constexpr int kSweetTin = 11;
constexpr int kGreenPinwheel = 13;
constexpr int kBluePinwheel = 14;
constexpr int kArrowNote = 15;
constexpr int kCoin = 16;
constexpr int kTicket = 17;

constexpr const char* kFlags =
    "k17-20 ggvarr "  // A piece of the ticket is taken; all four are.
    "ph1-4 "          // A chocolate is unwrapped.
    "ph6 "            // The sweet tin is opened.
    "ph8 "            // The arrows have been read.
    "ph9 "            // The jar cupboard's handle is pulled.
    "ph10-12 "        // Steps of opening the jar.
    "ph13-15 "        // Steps of eating the candyfloss.
    "ph16 "           // The door is open.
    "grt "            // The player has come back to the open door.
    "phx "            // The machine's hatch is open.
    "use1-3 "         // The scissors, the cupboard key, the coin have been used.
    "use4-6 "         // A pinwheel is in its socket.
    "a14-20 "         // An examined item is empty and has left the strip, by the flag of what it held.
    "nm openarrow opennumber opencolors openrotatepuz";  // A puzzle is solved.

constexpr const char* kSocketsFilled = "use4 use5 use6";

// The room remembers how the pairs board ended, for its picture and for the tile that became an item.
class Parlour : public StripRoom {
 public:
  using StripRoom::StripRoom;

  void awardPair(const PairsResult& result) override {
    pairs_ = result;
    const int face = result.faces[result.prizeTile - 1];
    strip().icon(kSweetTin).child("op").show(face);
    clip.child("panel6_mc.candystick1.op").show(face);
    strip().placeobj(kSweetTin);
  }

  void showView(const std::string& label) override {
    StripRoom::showView(label);
    const Clip* board = find("cirpuz.cirpuz1");
    if (!pairs_ || !board) return;
    int tile = 0;
    for (const int face : pairs_->faces) board->child("s", ++tile).show(face);
    board->child("s", pairs_->prizeTile).visible = false;
  }

 private:
  std::optional<PairsResult> pairs_;
};

Script cutBox() {
  return {{2, {nextAfter()}},
          {3, {nextAfter()}},
          {4, {nextAfter()}},
          {5, {nextAfter()}},
          {6, {unblock(), offer("object6")}}};
}

Script jarCupboard() {
  return {{2, {nextAfter()}},
          {3, {unblock(), trigger("handlek", {set("ph9"), show(4)})}},
          {4, {offer("object7")}}};
}

Script candyflossMachine() {
  return {{1, {trigger("machinx", {set("phx"), show(2)})}},
          {2, {useTarget("hitobj3")}},
          {3, {play(4)}},
          {22, {stop(), unblock(), offer("object9")}}};
}

// Opens by itself once the pinwheels are solved. Leaving in the first 800 ms puts that off until the return.
Script openingDoor() {
  return {{1, {when("openrotatepuz !ph16", {nextAfter(800)})}},
          {2, {block(), nextAfter(800)}},
          {3, {set("ph16"), nextAfter(800)}},
          {4, {trigger("ways1", {view("s13")}), unblock()}}};
}

// The same door from close by: to see it open is to leave.
Script exitDoor() { return {{4, {block(), hide("backbtn"), handOff(HandOff::SaveFirst)}}}; }

Script socket(const char* target) { return {{1, {useTarget(target)}}}; }

UseRule fillsSocket(const char* flag, int item, int target, const std::string& name) {
  return {.sets = flag,
          .item = item,
          .target = target,
          .shows = {"hitpuzzle." + name, 2},
          .then = {after(300, {when(kSocketsFilled, {show("hitpuzzle", 2), advert()})})}};
}

// clang-format off
StripRoomRules rules() {
  return {
    .level = 2,
    .itemCount = 20,
    .flags = kFlags,
    .zoomarr = {"s1", "s4", "s6", "s7", "s8", "s9", "s11", "s14", "s12", "s13"},
    .views = {
        {.label = kOverview, .steps = {when("ph16", {set("grt")})}},
        {.label = "s1", .hotspots = {{"hita1", "s2"}, {"hita2", "s3"}}},
        {.label = "s2", .parent = "s1", .steps = {offer("object1"), offer("object2")}},
        {.label = "s3", .parent = "s1", .steps = {useTarget("hitobj1")}},
        {.label = "s4", .hotspots = {{"hita3", "s5"}}},
        {.label = "s5", .parent = "s4"},
        {.label = "s6"},
        {.label = "s7", .steps = {offer("object4")}},
        {.label = "s8"},
        {.label = "s9", .hotspots = {{"hita4", "s10"}}},
        {.label = "s10", .parent = "s9"},
        {.label = "s11", .steps = {useTarget("hitobj2")}},
        {.label = "s12"},
        {.label = "s13"},
        {.label = "s14", .steps = {offer("object3")}},
    },
    .restores = {
        {"use1", "hitobj1", Restore::kHidden},
        {"use1", "box", 6},
        {"use2", "hitobj2", Restore::kHidden},
        {"use2", "cupjar", 3},
        {"ph9", "cupjar", 4},
        {"openarrow", "candypuz", 2},
        {"opennumber", "hita3", Restore::kHidden},
        {"opennumber", "cupbuz", 2},
        {"opennumber", "z1", 6}, {"opennumber", "z2", 3}, {"opennumber", "z3", 8}, {"opennumber", "z4", 2},
        {"opencolors", "hita4", Restore::kHidden},
        {"opencolors", "cupscissor", 2},
        {"opencolors", "balls.s1", 2}, {"opencolors", "balls.s2", 2}, {"opencolors", "balls.s3", 2},
        {"opencolors", "balls.s4", 2}, {"opencolors", "balls.s5", 2}, {"opencolors", "balls.s6", 2},
        {"opencolors", "balls.s7", 2}, {"opencolors", "balls.s8", 2},
        {"phx", "candymachine", 2},
        {"use3", "candymachine", 22},
        {"use4", "hitpuzzle.but1", 2},
        {"use5", "hitpuzzle.but3", 2},
        {"use6", "hitpuzzle.but2", 2},
        {kSocketsFilled, "hitpuzzle", 2},
        {"openrotatepuz", "hit9", Restore::kHidden},
        {"ph16", "escapeway", 4},
    },
    .stackedItems = {
        {.item = kTicket, .firstPiece = 17, .lastPiece = 20, .pieceFlags = "k", .complete = "ggvarr", .marks = "ck"},
    },
    .panels = {
        {.item = kHeart, .panel = 1, .iconFrames = {{"ph1", 2}}, .usedUp = "k17", .oneShot = "a17"},
        {.item = kEgg, .panel = 2, .iconFrames = {{"ph2", 2}}, .usedUp = "k18", .oneShot = "a18"},
        {.item = kStar, .panel = 3, .iconFrames = {{"ph3", 2}}, .usedUp = "k19", .oneShot = "a19"},
        {.item = kBell, .panel = 4, .iconFrames = {{"ph4", 2}}, .usedUp = "k20", .oneShot = "a20"},
        {.item = kSweetTin, .panel = 6, .iconFrames = {{"ph6", 2}}, .usedUp = "n16", .oneShot = "a16"},
        {.item = kArrowNote, .panel = 8, .iconFrames = {{"ph8", 2}}},
        {.item = kTicket, .panel = 9, .gate = "ggvarr"},
        {.item = kJar, .panel = 10, .iconFrames = {{"ph10", 2}, {"ph11", 3}, {"ph12", 4}},
         .usedUp = "n14", .oneShot = "a14"},
        {.item = kCandyfloss, .panel = 11, .iconFrames = {{"ph13", 2}, {"ph14", 3}, {"ph15", 4}},
         .usedUp = "n15", .oneShot = "a15"},
    },
    .useRules = {
        {.sets = "use1", .item = kScissors, .target = 1, .blocks = true, .shows = {"box", 2},
         .hidesTarget = true, .advert = true},
        {.sets = "use2", .item = kCupboardKey, .target = 2, .blocks = true, .shows = {"cupjar", 2},
         .hidesTarget = true, .advert = true},
        {.sets = "use3", .item = kCoin, .target = 3, .blocks = true, .shows = {"candymachine", 3},
         .advert = true},
        fillsSocket("use4", kPinkPinwheel, 4, "but1"),
        fillsSocket("use5", kGreenPinwheel, 5, "but3"),
        fillsSocket("use6", kBluePinwheel, 6, "but2"),
    },
    .removals = {{"openarrow", kArrowNote}, {"opennumber", kTicket}},
    .backGift = {"use3", kCandyfloss},
    .clips = {
        // Where things are done.
        {"bxdzfDv_231", cutBox()},
        {"hbxfcgb_251", jarCupboard()},
        {"nhfxgcvb_244", candyflossMachine()},
        {"dx_233", holder(2, "object10")},        // The ticket cabinet.
        {"NVCDFCVB_246", holder(2, "object13")},  // The casket.
        {"yfxdtgf__248", holder(2, "object5")},   // The sideboard.
        {"Symbol58_117", socket("hitobj4")},
        {"Symbol56_109", socket("hitobj5")},
        {"Symbol57_113", socket("hitobj6")},
        {"fesfreds_89", openingDoor()},
        {"ncvgxzdfb_255", exitDoor()},
        // The same things, seen from further away.
        {"gfbdf_56", twin(6, "object6")},    // The box.
        {"bdbh_224", twin(6, "object6")},    // The box, from the tea table.
        {"jgubj_72", twin(4, "object7")},    // The jar cupboard.
        {"htrfhr_92", twin(22, "object9")},  // The candyfloss machine.
        {"rtyht_70", twin(2, "object10")},   // The ticket cabinet.
        {"dfgdsf_97", twin(2, "object13")},  // The casket.
        {"guj_76", twin(2, "object5")},      // The sideboard.
        // In the examine panels: the four chocolates, the tin, the note, the jar and the candyfloss.
        {"bgb_174", wrapped({{"chocky1", "ph1"}}, "object17")},
        {"fghf_186", wrapped({{"chocky2", "ph2"}}, "object18")},
        {"jgjgf_190", wrapped({{"chocky3", "ph3"}}, "object19")},
        {"gh_194", wrapped({{"chocky4", "ph4"}}, "object20")},
        {"getgt_198", wrapped({{"candystick", "ph6"}}, "object16")},
        {"fhbhf_202", wrapped({{"cluepaper1", "ph8"}})},
        {"hgfhd_210", wrapped({{"jar1", "ph10"}, {"jar2", "ph11"}, {"jar3", "ph12"}}, "object14")},
        {"jghju_216", wrapped({{"cottoncandy1", "ph13"}, {"cottoncandy2", "ph14"}, {"cottoncandy3", "ph15"}},
                              "object15")},
    },
  };
}
// clang-format on

}  // namespace

// The rules are built when the level is first played rather than as the program starts, which on the web
// would hold up the first frame.
BuiltInRoom& build(Clip& clip, Mainclass& shell) {
  static const StripRoomRules kRules = rules();
  return clip.attach<Parlour>(clip, shell, kRules);
}

}  // namespace toffle::level2
