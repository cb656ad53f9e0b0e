#include "stage/stage.h"

#include <algorithm>
#include <set>

#include "stage/touch.h"

namespace toffle {

Stage::Stage() {
  const auto blank = std::make_shared<Library>(std::make_shared<Pack>(Pack{.symbols = {Symbol{}}}));
  root_.reset(new Clip(*this, nullptr, blank, blank->pack().symbols.front(), {}));
}

void Stage::advanceTo(Millis time) {
  scheduler_.advanceTo(time);
  retired_.clear();
}

void Stage::pointerMove(Point point) {
  hover(point);
  retired_.clear();
}

void Stage::pointerDown(Point point) {
  hover(point);
  pressed_ = clipUnder(point);
  deliver(Input::Press, pressed_);
  retired_.clear();
}

void Stage::pointerUp(Point point) {
  Clip* pressed = std::exchange(pressed_, nullptr);
  if (pressed == clipUnder(point)) deliver(Input::Click, pressed);
  retired_.clear();
}

void Stage::pointerGone() {
  pressed_ = nullptr;
  hover(std::nullopt);
  retired_.clear();
}

bool Stage::handCursor() const {
  const Clip* clip = clipUnder(pointer_);
  return clip && clip->tappable();
}

Clip* Stage::clipUnder(std::optional<Point> point) const {
  return point ? TouchMap(*root_, screen).clipAt(*point) : nullptr;
}

void Stage::hover(std::optional<Point> point) {
  pointer_ = point;
  Clip* entered = clipUnder(point);
  if (entered == hovered_) return;
  deliver(Input::Leave, std::exchange(hovered_, entered));
  deliver(Input::Enter, hovered_);
}

void Stage::deliver(Input input, Clip* target) {
  for (Clip* clip = target; clip; clip = clip->parent()) {
    // A copy, because a handler may replace itself.
    const Action handler = clip->handler(input);
    if (handler && clip->onStage()) handler();
  }
}

void Stage::forget(const Clip& clip) {
  scheduler_.release(&clip);
  std::erase_if(leads_,
                [&clip](const auto& lead) { return lead.first == &clip || lead.second.clip == &clip; });
  foresights_.erase(&clip);
  if (hovered_ == &clip) hovered_ = nullptr;
  if (pressed_ == &clip) pressed_ = nullptr;
}

namespace {

void collectTargets(const Clip& clip, std::vector<const Clip*>& targets) {
  if (!clip.visible) return;
  if (clip.tappable()) targets.push_back(&clip);
  for (const auto& child : clip.children()) collectTargets(*child, targets);
}

}  // namespace

DrawList Stage::prospects(bool cheapestFirst) const {
  std::vector<const Clip*> targets;
  collectTargets(*root_, targets);
  std::set<std::uint64_t> shown;
  for (const DrawOp& op : drawList()) shown.insert(op.pictureId);

  // What one tap on each target may show, and how many bytes of it are not on screen already.
  struct Reach {
    size_t bytes = 0;
    DrawList list;
  };
  const auto reachOf = [&shown](DrawList list) {
    Reach reach{0, std::move(list)};
    std::set<std::uint64_t> counted;
    for (const DrawOp& op : reach.list) {
      if (shown.contains(op.pictureId) || !counted.insert(op.pictureId).second) continue;
      reach.bytes += static_cast<size_t>(op.picture->width) * static_cast<size_t>(op.picture->height) * 4;
    }
    return reach;
  };
  const auto append = [](DrawList& list, const DrawList& more) {
    list.insert(list.end(), more.begin(), more.end());
  };
  std::vector<Reach> first;
  std::vector<Reach> later;
  const Rect anywhere = screen.grown(1e6);
  for (const Clip* target : targets) {
    // What lies beyond the screen, such as the buttons of another page of a strip, no finger can reach.
    if (touchBounds(*target).intersected(screen).empty()) continue;
    DrawList list;
    for (int frame = 1; frame <= target->frameCount(); ++frame) {
      if (frame != target->frame()) append(list, prospectOf(*target, frame, {}, screen));
    }
    const auto lead = leads_.find(target);
    if (lead != leads_.end()) {
      const Lead& to = lead->second;
      append(list, prospectOf(*to.clip, to.frame, to.look, screen));
      // What the script of that place may show besides, such as another page of a strip, comes after what
      // every tap shows first.
      later.push_back(reachOf(prospectOf(*to.clip, to.frame, to.look, anywhere, true)));
    }
    const auto foresight = foresights_.find(target);
    if (foresight != foresights_.end()) append(list, foresight->second(screen));
    first.push_back(reachOf(std::move(list)));
  }
  // Any tap is as likely as another, so a budget that skips what does not fit covers the most of them when
  // the cheapest come first.
  if (cheapestFirst) {
    const auto cheaper = [](const Reach& a, const Reach& b) { return a.bytes < b.bytes; };
    std::stable_sort(first.begin(), first.end(), cheaper);
    std::stable_sort(later.begin(), later.end(), cheaper);
  }
  DrawList list;
  for (const Reach& reach : first) append(list, reach.list);
  for (const Reach& reach : later) append(list, reach.list);
  return list;
}

}  // namespace toffle
