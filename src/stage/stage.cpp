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
  if (hovered_ == &clip) hovered_ = nullptr;
  if (pressed_ == &clip) pressed_ = nullptr;
}

}  // namespace toffle
