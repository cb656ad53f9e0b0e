/*
 * Ties a room's flags, scripts, widgets and art together. The constructor declares the flags,
 * checks the tables it is given against them and registers the scripts with the library; from then
 * on a script runs its steps when its clip shows a frame. What each frame may offer is gathered
 * from the scripts and the art when first asked for, then kept, and the twinkling of copies is
 * decided from it. A level ends in handOff, which acts once.
 */
#include "rooms/framework/room.h"

#include <algorithm>

#include "puzzles/widgets.h"
#include "stage/stage.h"
#include "stage/touch.h"

namespace toffle {

void run(const Steps& steps, const Cue& cue) {
  for (const Step& step : steps) step(cue);
}

std::string flagsOf(const Steps& steps) {
  std::string flags;
  for (const Step& step : steps) flags += step.flags() + ' ';
  return flags;
}

std::string offersOf(const Steps& steps) {
  std::string offers;
  for (const Step& step : steps) offers += step.offers() + ' ';
  return offers;
}

Room::Room(Clip& roomClip, Mainclass& document, int level, std::string_view flagNames,
           const std::vector<ClipClass>& classes)
    : clip(roomClip), shell(document), level_(level), classes_(classes) {
  // First, because the checks below throw on a name that is not declared yet.
  flags.declare(flagNames);
  for (const auto& [widget, named] : widgetFlags(clip.library())) check("widget " + widget, named);
  defineWidgets(clip.library(), *this);
  for (const ClipClass& clipClass : classes) {
    for (const auto& [frame, steps] : clipClass.script) {
      check("clip " + clipClass.key + " on frame " + std::to_string(frame), steps);
    }
    clip.library().define(clipClass.key, [this, &script = clipClass.script](Clip& scripted) {
      for (const auto& entry : script) {
        // The steps are held by reference, not copied, which is why `classes` has to outlive the
        // room.
        scripted.onFrame(entry.first, [this, &scripted, &steps = entry.second] {
          run(steps, {*this, scripted});
        });
      }
    });
  }
}

Clip* Room::find(std::string_view path) const {
  Clip* found = clip.find(path);
  // Null tells the caller that the clip stands in a view other than this one, so a caller has to
  // test for it.
  if (found || clip.library().places(clip.symbol(), path)) return found;
  throw ArtMismatch("no view of " + clip.symbol().className + " has " + std::string(path));
}

void Room::leadTo(Clip& hotspot, const std::string& label) {
  hotspot.onPress([this, &label] { showView(label); });
  hotspot.leadTo(clip, clip.frameOf(label));
}

void Room::offer(Clip& pickup) {
  pickup.onPress([this, &pickup] { take(pickup); });
  if (taken(pickup)) pickup.visible = false;
}

void Room::twinkleCopy(Clip& copy) const {
  Clip* sparkle = copy.find("twinkle");
  if (!sparkle || copy.tappable() || !isPickup(copy)) return;
  // Hidden before the tests that follow, so that an early return leaves the copy still.
  sparkle->visible = false;
  if (!copy.shown() || taken(copy)) return;
  const Point place = copy.parent()->toStage().apply(copy.bounds()).centre();
  // Only leads into the room's own frames count, as offeredOn knows no others.
  for (const auto& [tapped, lead] : clip.stage().leads()) {
    if (lead.clip != &clip || lead.frame == 0 || !tapped->shown() || !touchBounds(*tapped).contains(place))
      continue;
    if (offeredOn(lead.frame).contains(copy.name())) sparkle->visible = true;
  }
}

void Room::twinkleCopies() const {
  const std::function<void(Clip&)> visit = [this, &visit](Clip& node) {
    for (const auto& child : node.children()) child->name() == "twinkle" ? twinkleCopy(node) : visit(*child);
  };
  visit(clip);
}

const std::set<std::string, std::less<>>& Room::offeredOn(int frame) const {
  // A call from Room's constructor would reach Room's own empty offersOfView instead of the
  // derived room's, and the incomplete set would then be kept.
  const auto [entry, fresh] = offeredOn_.try_emplace(frame);
  std::set<std::string, std::less<>>& names = entry->second;
  if (!fresh) return names;
  const auto addWords = [&names](std::string_view words) {
    for (std::string_view word : wordsOf(words)) names.emplace(word);
  };
  for (const auto& [label, labelled] : clip.symbol().labels) {
    if (labelled == frame) addWords(offersOfView(label));
  }
  const std::vector<Symbol>& symbols = clip.library().pack().symbols;
  // `on` limits the room's own layers to the frame asked for. Inside a placed symbol it is 0,
  // which takes in every layer, whichever of its frames that clip is on.
  const std::function<void(const Symbol&, int)> visit = [&](const Symbol& symbol, int on) {
    for (const ClipClass& clipClass : classes_) {
      if (clipClass.key != symbol.className) continue;
      for (const auto& entry : clipClass.script) addWords(offersOf(entry.second));
    }
    for (const Layer& layer : symbol.layers) {
      const auto* placed = std::get_if<Placement>(&layer.content);
      if (placed && (on == 0 || layer.standsOn(on))) visit(symbols.at(placed->symbol), 0);
    }
  };
  visit(clip.symbol(), frame);
  return names;
}

bool Room::isPickup(const Clip& clip) const {
  if (!pickups_) {
    pickups_.emplace();
    // merge takes nodes out of its source, so it is given a copy; otherwise it would empty the
    // sets that offeredOn keeps.
    for (int frame = 1; frame <= this->clip.frameCount(); ++frame)
      pickups_->merge(std::set(offeredOn(frame)));
  }
  return pickups_->contains(clip.name());
}

void Room::check(const std::string& table, std::string_view condition) const {
  flags.require(condition, "level " + std::to_string(level_) + ", " + table);
}

void Room::check(const std::vector<Restore>& rules) const {
  for (size_t i = 0; i < rules.size(); ++i)
    check("restore " + std::to_string(i + 1) + " (" + rules[i].path + ")", rules[i].when);
}

void Room::startLevel() {
  shell.ophide().visible = false;
  shell.startClock(level_);
}

void Room::restore(const std::vector<Restore>& rules) const {
  const std::string view = clip.label();
  for (const Restore& rule : rules) {
    const std::vector<std::string_view> views = wordsOf(rule.onlyIn);
    if (!holds(rule.when) || (!views.empty() && std::find(views.begin(), views.end(), view) == views.end()))
      continue;
    Clip* restored = find(rule.path);
    if (!restored) continue;
    if (rule.frame == Restore::kHidden) {
      restored->visible = false;
    } else {
      restored->show(rule.frame);
    }
  }
}

void Room::handOff(HandOff order) {
  if (std::exchange(ended_, true)) return;
  if (order == HandOff::SaveFirst) shell.incFunc();
  // This only starts a 500 ms wait, so the score and the save both come before the page shows.
  tweeningFunc();
  shell.options().visible = false;
  shell.scoreFunc(level_);
  if (order == HandOff::ScoreFirst) shell.incFunc();
}

void Room::tweeningFunc() {
  clip.after(500, [this] { shell.show(Page::LevelComplete); });
}

}  // namespace toffle
