// An item's way through the shop: picked up, named, selected, examined, used.
#include <algorithm>

#include "rooms/framework/panel_motion.h"
#include "rooms/level1/items.h"
#include "rooms/level1/rules.h"
#include "rooms/level1/shop.h"

namespace toffle::level1 {

struct Panel {
  int number;
  int item;
  std::string opened;  // The icon then shows its second frame.
  std::string usedUp;
};

namespace {

constexpr int kItemCount = 27;

const std::array<Panel, 6> kPanels{{
    {1, kBonbon, "h11", "n2"},
    {2, kCoinJar, "ja1", "n8"},
    {3, kChinaJar, "ja3", "n9"},
    {4, kSweetJar, "ja2", "n15"},
    {5, kEgg, "puzz1", "n23"},
    {6, kGiftBox, "", "po1"},
}};

// An item that keeps one slot for several pieces. It holds those gained, less those spent.
struct Stack {
  int item;
  std::string noun;
  std::string pickups;  // "ring" for ring1, ring2 and so on,
  std::string taken;    // and "r" for their flags.
  std::string gained;
  std::string spent;
};

const std::array<Stack, 4> kStacks{{
    {kRings, "Ring", "ring", "r", "r1 r2 r3 r4", "stk1 stk2 stk3 stk4"},
    {kSticks, "Stick", "stick", "s", "s1 s2 s3 s4", "hol1 hol2 hol3 hol4"},
    {kLollipops, "Lollipop", "pop", "po", "po1 po2 po3", "l1 l2 l3"},
    {kCoins, "Coin", "", "", "n8 n8 n8 n8", "gemm1 gemm3 gemm5 gemm7"},  // All four come at once.
}};

// The one pickup that stands for all six sweets.
constexpr std::string_view kSweets = "obj10";

const Panel* panelOf(int item) {
  const auto* found = std::find_if(kPanels.begin(), kPanels.end(), [&](auto& p) { return p.item == item; });
  return found == kPanels.end() ? nullptr : found;
}

const Stack* stackOf(const Clip& pickup) {
  for (const Stack& stack : kStacks) {
    if (pickup.name() == numbered(stack.pickups, pickup.number())) return &stack;
  }
  return nullptr;
}

std::string takenFlag(const Clip& pickup) {
  const Stack* stack = stackOf(pickup);
  return pickup.name() == kSweets ? "n15" : numbered(stack ? stack->taken : "n", pickup.number());
}

// h11 and h21 to h23 mean other things, so four items have flags of their own.
std::string selectionFlag(int item) {
  if (item == kGumdrop) return "h111";
  return numbered(item >= kYellowGumball && item <= kKey ? "h2" : "h", item);
}

}  // namespace

void Shop::checkItems() const {
  for (const Panel& panel : kPanels) {
    check(numbered("panel ", panel.number),
          numbered("h", panel.item) + ' ' + panel.opened + ' ' + panel.usedUp);
  }
  for (const Stack& stack : kStacks)
    check("the stack of " + stack.noun + "s", stack.gained + ' ' + stack.spent);
  for (int item = 1; item <= kItemCount; ++item) {
    if (!panelOf(item)) check(numbered("the selection of item ", item), selectionFlag(item));
  }
}

bool Shop::taken(const Clip& pickup) const { return holds(takenFlag(pickup)); }

void Shop::take(Clip& pickup) {
  pickup.visible = false;
  if (!flags.claim(takenFlag(pickup))) return;
  if (const Stack* stack = stackOf(pickup)) {
    strip_->placeobj(stack->item);
    // The last lollipop may come out of its box in front of the stand.
    if (clip.label() == "s15") armView();
  } else if (pickup.name() == kSweets) {
    for (int item = kJellyBean; item <= kToffee; ++item) strip_->placeobj(item);
  } else {
    addfun(pickup.number());
  }
}

void Shop::addfun(int item) {
  strip_->placeobj(item);
  const auto found = pickupSteps().find(item);
  if (found != pickupSteps().end()) run(found->second, {*this, clip});
}

void Shop::zoomin(int item) {
  const auto countOf = [this](const std::string& names) {
    const std::vector<std::string_view> words = wordsOf(names);
    return std::count_if(words.begin(), words.end(), [this](std::string_view flag) { return holds(flag); });
  };
  for (const Stack& stack : kStacks) {
    const auto count = countOf(stack.gained) - countOf(stack.spent);
    if (stack.item != item || count == 0) continue;
    clip.child("name_mc").visible = true;
    clip.child("name_mc.name_txt").text = std::to_string(count) + stack.noun + (count > 1 ? "s" : "");
  }
}

bool Shop::selected(int item) const { return holds(selectionFlag(item)); }

void Shop::select(int item) {
  if (item == kCoins || item == kLollipops) clip.child("name_mc").visible = true;
  strip_->highlight(item);
  dummyObjMc_ = &strip_->icon(item);
  objvarfunc();
  const Panel* panel = panelOf(item);
  if (!panel) return set(selectionFlag(item));
  if (flags.claim("panel")) openPanel(*panel);
}

void Shop::objvarfunc() {
  for (int item = 1; item <= kItemCount; ++item) {
    if (!panelOf(item)) flags.set(selectionFlag(item), false);
  }
}

void Shop::openPanel(const Panel& panel) {
  shell.ophide().visible = true;
  set(numbered("h", panel.item));
  strip_->icon(panel.item).visible = false;
  clip.child("panel_mc").visible = true;
  Clip& frame = clip.child(numbered("panel", panel.number) + "_mc");
  PanelMotion().grow(frame);
  frame.child("close", panel.number).onPress([this, &panel, &frame] {
    shell.ophide().visible = false;
    PanelMotion().shrink(frame, [this, &panel, &frame] {
      frame.visible = false;
      panelClosed(panel);
    });
  });
}

void Shop::panelClosed(const Panel& panel) {
  clip.child("panel_mc").visible = false;
  flags.set("panel", false);
  Clip& icon = strip_->icon(panel.item);
  icon.visible = true;
  if (!panel.opened.empty() && holds(panel.opened)) icon.show(2);
  if (holds(panel.usedUp)) strip_->remove(panel.item);
  strip_->clearGlows();
}

void Shop::hitfunction(Clip& target) {
  // A press with the wrong item puts the glow out, yet leaves the item selected.
  strip_->clearGlows();
  const Use& use = useOf(target.name());
  if (!selected(use.item) || !holds(use.when)) return;
  if (!use.staysSelected) objvarfunc();
  if (!use.staysArmed) target.off(Input::Press);
  if (!use.sets.empty()) set(use.sets);
  if (use.frame != 0) target.show(use.frame);
  if (use.parentFrame != 0) target.parent()->show(use.parentFrame);
  run(use.then, {*this, clip});
}

}  // namespace toffle::level1
