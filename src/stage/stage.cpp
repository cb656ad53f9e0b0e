#include "stage/stage.h"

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

DrawList Stage::prospects() const {
  std::vector<const Clip*> targets;
  collectTargets(*root_, targets);
  DrawList list;
  const auto add = [&](const DrawList& more) { list.insert(list.end(), more.begin(), more.end()); };
  for (const Clip* target : targets) {
    for (int frame = 1; frame <= target->frameCount(); ++frame) {
      if (frame != target->frame()) add(prospectOf(*target, frame, {}, screen));
    }
  }
  std::vector<const Lead*> leads;
  for (const Clip* target : targets) {
    const auto lead = leads_.find(target);
    if (lead != leads_.end()) leads.push_back(&lead->second);
  }
  for (const Lead* lead : leads) add(prospectOf(*lead->clip, lead->frame, lead->look, screen));
  // Last, what the scripts of those places may show besides, such as another page of a strip.
  const Rect anywhere = screen.grown(1e6);
  for (const Lead* lead : leads) add(prospectOf(*lead->clip, lead->frame, lead->look, anywhere, true));
  return list;
}

}  // namespace toffle
