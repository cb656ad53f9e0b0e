// What each use target takes, and what happens once a set of them is full.
#include <algorithm>

#include "rooms/level1/items.h"
#include "rooms/level1/rules.h"
#include "rooms/level1/shop_steps.h"

namespace toffle::level1 {
namespace {

using namespace steps;

// Places that fill one by one in any order. Filling the last one opens something.
struct Places {
  std::string targets;  // "st" for st1, st2 and so on.
  // One item for each word of `flags`, in the same order. `addPlaces` indexes this list without a
  // check, so it must be at least as long.
  std::vector<int> items;
  std::string flags;  // One for each place.
  // When the item leaves the strip: as each place is filled, at once with the last place, or only
  // when the delayed completion runs.
  enum { EachItem, WithLastPlace, OnCompletion } usesUp;
  // The target keeps its press handler after a use, where `hitfunction` would otherwise take it
  // off.
  bool stayArmed = false;
  std::string complete;
  std::string view;         // Where the player is taken to see what has opened.
  std::string iconParts{};  // "chocolate" if the item's icon loses chocolate1 to the first place, and so on.
};

// A set that repeats one item must not use `EachItem`: the first place filled would take away the
// slot that the other places still need.
const std::array<Places, 6> kPlaces{{
    {.targets = "r",
     .items = {kStrawberry, kToffee, kJellyBean, kGumdrop, kPeppermint, kLemon},
     .flags = "puzz3 puzz4 puzz5 puzz6 puzz7 puzz8",
     .usesUp = Places::EachItem,
     .stayArmed = true,
     .complete = "puzz9",
     .view = "s9"},
    {.targets = "st",
     .items = std::vector(4, kRings),
     .flags = "stk1 stk2 stk3 stk4",
     .usesUp = Places::WithLastPlace,
     .complete = "stk5",
     .view = "s17"},
    {.targets = "hl",
     .items = std::vector(4, kSticks),
     .flags = "hol1 hol2 hol3 hol4",
     .usesUp = Places::WithLastPlace,
     .complete = "hol5",
     .view = "s21"},
    {.targets = "c",
     .items = std::vector(3, kLollipops),
     .flags = "l1 l2 l3",
     .usesUp = Places::OnCompletion,
     .complete = "l4",
     .view = "s15"},
    {.targets = "ty",
     .items = {kDuck, kHorse, kBoat},
     .flags = "toy1 toy2 toy3",
     .usesUp = Places::EachItem,
     .stayArmed = true,
     .complete = "toy4",
     .view = "s22"},
    {.targets = "dr",
     .items = std::vector(4, kTray),
     .flags = "drr1 drr2 drr3 drr4",
     .usesUp = Places::OnCompletion,
     .stayArmed = true,
     .complete = "finend",
     .view = "s27",
     .iconParts = "chocolate"},
}};

// The view's restore shows what the flag has opened.
Steps completion(const std::string& flag, const std::string& label) {
  // The flag has to come before the view, or the restore would run without it.
  return {set(flag), view(label), advert()};
}

// Turns one set into a `Use` for each place. `hitfunction` sets the place's flag before it runs
// `then`, so the press that fills the last place already finds all the flags set.
void addPlaces(std::vector<Use>& uses, const Places& places) {
  int number = 0;
  for (const std::string_view flag : wordsOf(places.flags)) {
    // The index counts from 0 and the names from 1. For drr2 this reads items[1] and leaves
    // `number` at 2, which gives the target dr2 and the part chocolate2.
    const int item = places.items[number++];
    Steps done = completion(places.complete, places.view);
    Steps then;
    if (places.usesUp == Places::EachItem) then = {useUp(item)};
    if (places.usesUp == Places::WithLastPlace) then = {when(places.flags, {useUp(item)})};
    if (!places.iconParts.empty()) then.push_back(dropFromIcon(item, numbered(places.iconParts, number)));
    // This must come before `done` is copied into the delayed step below.
    if (places.usesUp == Places::OnCompletion) done.insert(done.begin(), useUp(item));
    // Each place starts its own delay, so two can end with the set full. If l2 is set at 0 ms and
    // l3 at 200 ms, the check at 300 ms completes the set, and the one at 500 ms finds l4 set and
    // does nothing.
    then.push_back(after(300, {when(places.flags + " !" + places.complete, done)}));
    // `staysSelected` keeps its default, so an item that serves several places has to be selected
    // again for each.
    uses.push_back({.target = numbered(places.targets, number),
                    .item = item,
                    .sets = std::string(flag),
                    .frame = 2,
                    .staysArmed = places.stayArmed,
                    .then = then});
  }
}

// Adds two uses for mould `k`, which runs from 1 to 4: the jug fills gem`k`, then the tray is put
// to choco`k`.
void addMould(std::vector<Use>& uses, int k) {
  const std::string mould = numbered("gem", k);
  // Every second flag from gm5 on: gm5, gm7, gm9 and gm11 for moulds 1 to 4.
  const std::string turnedOut = numbered("gm", 3 + 2 * k);
  // If the tray has been put to the mould before the 300 ms are over, the delayed step leaves the
  // mould's frame alone. The jug comes back to the strip in either case.
  Steps pour{lend(kJug), after(300, {when("!" + turnedOut, {show(mould, 3)}), takeBack(kJug)})};
  // The first mould has no such flag, so the numbers lag by one: filling mould 2 sets pap1.
  if (k > 1) pour.push_back(set(numbered("pap", k - 1)));
  uses.push_back({.target = mould, .item = kJug, .sets = numbered("gm", k), .frame = 2, .then = pour});
  // After the fourth mould the jug's icon is hidden along with the tray's.
  uses.push_back({.target = numbered("choco", k),
                  .item = kTray,
                  .sets = turnedOut,
                  .parentFrame = 4,
                  .then = k == 4 ? Steps{lend(kTray), lend(kJug)} : Steps{lend(kTray)}});
}

std::vector<Use> allUses() {
  // clang-format off
  std::vector<Use> uses{
      {.target = "cc_mc", .item = kCone, .sets = "h23", .frame = 2, .staysSelected = true, .then = {lend(kCone)}},
      {.target = "stand_mc", .item = kCone, .when = "h21", .sets = "h22", .frame = 2, .staysArmed = true,
       .then = {useUp(kCone), after(300, {view("s3")})}},
      {.target = "box", .item = kKey, .frame = 2, .staysSelected = true,
       .then = {lend(kKey), after(400, {set("puzz2"), show("box", 3), useUp(kKey)})}},
      // The gumball machine keeps the player until its last gumball is taken.
      {.target = "jargum", .item = kCoins, .sets = "gemm1", .frame = 2,
       .then = {hide("back_btn"), takeBack(kCoins, 2)}},
      {.target = "hitggg8", .item = kCoins, .sets = "gemm3", .parentFrame = 6, .then = {takeBack(kCoins, 3)}},
      {.target = "hitgg", .item = kCoins, .sets = "gemm5", .parentFrame = 10, .then = {takeBack(kCoins, 4)}},
      {.target = "hitg", .item = kCoins, .sets = "gemm7", .parentFrame = 14},
      {.target = "tube1", .item = kRedGumball, .sets = "g1", .parentFrame = 2, .then = {useUp(kRedGumball)}},
      {.target = "tube2", .item = kBlueGumball, .sets = "g2", .parentFrame = 3, .then = {useUp(kBlueGumball)}},
      {.target = "tube3", .item = kYellowGumball, .sets = "g3", .parentFrame = 4, .then = {useUp(kYellowGumball)}},
      {.target = "tube4", .item = kGreenGumball, .sets = "g4", .parentFrame = 5,
       .then = {useUp(kGreenGumball), after(300, completion("g5", "s11"))}},
  };
  // clang-format on
  for (const Places& places : kPlaces) addPlaces(uses, places);
  for (int k = 1; k <= 4; ++k) addMould(uses, k);
  return uses;
}

}  // namespace

const std::vector<Use>& uses() {
  // Built on the first call and never changed afterwards, so the references that `useOf` hands out
  // stay valid.
  static const std::vector<Use> kUses = allUses();
  return kUses;
}

// Finds a use by its target's name. The first match wins, so a second entry for the same target
// would never be reached.
const Use& useOf(const std::string& target) {
  const auto found =
      std::find_if(uses().begin(), uses().end(), [&](auto& use) { return use.target == target; });
  // `hitfunction` looks the use up before it checks the selection, so pressing a target without an
  // entry throws even when no item is selected.
  if (found == uses().end()) throw std::logic_error("nothing is used on " + target);
  return *found;
}

}  // namespace toffle::level1
