#include "rooms/framework/room.h"

#include <algorithm>

#include "puzzles/widgets.h"

namespace toffle {

void run(const Steps& steps, const Cue& cue) {
  for (const Step& step : steps) step(cue);
}

std::string flagsOf(const Steps& steps) {
  std::string flags;
  for (const Step& step : steps) flags += step.flags() + ' ';
  return flags;
}

Room::Room(Clip& roomClip, Mainclass& document, int level, std::string_view flagNames,
           const std::vector<ClipClass>& classes)
    : clip(roomClip), shell(document), level_(level) {
  flags.declare(flagNames);
  for (const auto& [widget, named] : widgetFlags(clip.library())) check("widget " + widget, named);
  defineWidgets(clip.library(), *this);
  for (const ClipClass& clipClass : classes) {
    for (const auto& [frame, steps] : clipClass.script) {
      check("clip " + clipClass.key + " on frame " + std::to_string(frame), steps);
    }
    clip.library().define(clipClass.key, [this, &script = clipClass.script](Clip& scripted) {
      for (const auto& entry : script) {
        scripted.onFrame(entry.first, [this, &scripted, &steps = entry.second] {
          run(steps, {*this, scripted});
        });
      }
    });
  }
}

Clip* Room::find(std::string_view path) const {
  Clip* found = clip.find(path);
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
  tweeningFunc();
  shell.options().visible = false;
  shell.scoreFunc(level_);
  if (order == HandOff::ScoreFirst) shell.incFunc();
}

void Room::tweeningFunc() {
  clip.after(500, [this] { shell.show(Page::LevelComplete); });
}

}  // namespace toffle
