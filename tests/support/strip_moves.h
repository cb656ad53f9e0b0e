// What a player sees in the rooms with a strip.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <variant>

#include "drive/protocol.h"
#include "support/player.h"

namespace toffle {

// Watches a play-through, before every tap: whatever twinkles on screen can be taken now, either by a press
// on it, or, for a copy of a pickup in a wider view, in the view that a press on the copy leads to; every
// copy that leads to its pickup that way twinkles; and nothing is taken that did not twinkle. What a press on
// a copy brings is found out on a second game that plays the same touches and then presses the copy.
class TwinkleWatch {
 public:
  explicit TwinkleWatch(const Player& player, std::uint64_t seed = 1) : player_(player), seed_(seed) {}

  void operator()(const Target& tapped) {
    // Behind an open examine panel nothing in the room is within reach, and nothing there is looked at.
    if (!player_.flag("panelvar1") && !player_.shown("panel_mc")) lookUnder(player_.game.document, tapped);
    if (const Clip* twinkle = tapped.clip->find("twinkle")) {
      EXPECT_TRUE(twinkle->shown()) << tapped.path << " is taken without a twinkle";
    }
  }

  // How often a copy was found to lead to its pickup, so that a play-through can show the check was put to
  // use.
  int copiesLeading() const { return leading_; }

 private:
  // The names under which the art places a pickup: those of the clips that have a twinkle in some picture.
  // A copy that has none under that name still counts.
  const std::set<std::string>& pickupNames(const Library& library) {
    const auto [entry, fresh] = pickupNames_.try_emplace(&library);
    if (!fresh) return entry->second;
    const std::vector<Symbol>& symbols = library.pack().symbols;
    const auto twinkles = [&](const Symbol& symbol) {
      return std::any_of(symbol.layers.begin(), symbol.layers.end(), [](const Layer& layer) {
        const auto* placed = std::get_if<Placement>(&layer.content);
        return placed && placed->name == "twinkle";
      });
    };
    for (const Symbol& symbol : symbols) {
      for (const Layer& layer : symbol.layers) {
        const auto* placed = std::get_if<Placement>(&layer.content);
        if (placed && twinkles(symbols.at(placed->symbol))) entry->second.insert(placed->name);
      }
    }
    return entry->second;
  }

  void lookUnder(const Clip& node, const Target& tapped) {
    for (const auto& child : node.children()) {
      if (!child->shown()) continue;
      pickupNames(child->library()).contains(child->name()) ? look(*child, tapped)
                                                            : lookUnder(*child, tapped);
    }
  }

  void look(const Clip& pickup, const Target& tapped) {
    const Clip* twinkle = pickup.find("twinkle");
    const bool twinkling = twinkle && twinkle->shown();
    const Rect drawn = pickup.parent()->toStage().apply(pickup.bounds());
    if (drawn.intersected(kStageArea).empty()) return;
    if (pickup.tappable()) {
      EXPECT_TRUE(twinkling) << pathOf(pickup) << " can be taken in " << player_.view() << " unmarked";
      return;
    }
    const bool leads = leadsToPickup(drawn.centre(), pickup.name());
    if (leads) ++leading_;
    EXPECT_EQ(twinkling, leads) << "the copy " << pathOf(pickup) << " in " << player_.view() << ", before "
                                << tapped.path
                                << (leads ? ", which a press brings near enough to take"
                                          : ", which a press does not make takeable");
  }

  bool leadsToPickup(Point place, const std::string& pickup) {
    const RoomState room = player_.room();
    std::string key =
        room.view + ' ' + pickup + ' ' + std::to_string(place.x) + ' ' + std::to_string(place.y);
    for (const std::string& flag : room.flags) key += ' ' + flag;
    for (int item : room.strip) key += ' ' + std::to_string(item);
    const auto known = known_.find(key);
    if (known != known_.end()) return known->second;

    Driver ghost(Driver::Options{.seed = seed_});
    for (const std::string& command : player_.script()) answer(ghost, command);
    ghost.touch(place);
    ghost.wait(600);
    const std::vector<Target> targets = ghost.targets();
    const bool offered = std::any_of(targets.begin(), targets.end(),
                                     [&](const Target& target) { return target.clip->name() == pickup; });
    return known_[key] = offered;
  }

  const Player& player_;
  std::uint64_t seed_;
  std::map<std::string, bool> known_;
  std::map<const Library*, std::set<std::string>> pickupNames_;
  int leading_ = 0;
};

// Plays a level through, watching its twinkles before every tap, and shows that some copy led to its pickup,
// so that the check was put to use.
inline void playWatchingTwinkles(Player& player, void (*solve)(Player&)) {
  TwinkleWatch watch(player);
  player.beforeTap = [&](const Target& tapped) { watch(tapped); };
  solve(player);
  EXPECT_GT(watch.copiesLeading(), 0);
}

}  // namespace toffle
