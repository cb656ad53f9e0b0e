/*
 * Gives the puzzles their shared handling of tiles and carries out a success, at once or after its
 * delay, through the host and the clip's timers.
 */
#include "puzzles/widget.h"

namespace toffle {

std::vector<int> Widget::frames() const {
  std::vector<int> shown;
  for (int k = 1; k <= tileCount_; ++k) shown.push_back(tile(k).frame());
  return shown;
}

void Widget::showAll(int frame) const {
  for (int k = 1; k <= tileCount_; ++k) tile(k).show(frame);
}

// The handler holds this widget, so the widget must live as long as its tiles can be pressed.
void Widget::turnOn(int k) {
  tile(k).onPress([this, k] { press(k); });
}

void Widget::turnAllOn() {
  for (int k = 1; k <= tileCount_; ++k) turnOn(k);
}

void Widget::turnAllOff() const {
  for (int k = 1; k <= tileCount_; ++k) turnOff(k);
}

void Widget::report(const Success& success) {
  if (success.advert == AdvertTime::AtOnce) host_.interAdFun();
  if (success.delay == 0) return applyEffect(success);
  // The success is copied, since a caller may pass a temporary.
  clip_.after(success.delay, [this, success] { applyEffect(success); });
}

void Widget::applyEffect(const Success& success) {
  // An empty path or a clip that is not in view gives null, and that change is skipped.
  const auto clipFor = [this](const ClipFrame& change) {
    return change.path.empty() ? nullptr : host_.find(change.path);
  };
  host_.set(success.sets);
  if (success.removal != 0) host_.freefun(success.removal);
  if (Clip* clip = clipFor(success.shows)) clip->show(success.shows.frame);
  if (Clip* clip = clipFor(success.plays)) clip->play(success.plays.frame);
  // Only the view waits here: with a delay of 500 and a view delay of 1000, the flag is set at 500
  // and the view changes at 1500.
  if (success.viewDelay > 0) {
    clip_.after(success.viewDelay, [this, view = success.view] { host_.showView(view); });
  } else if (!success.view.empty()) {
    host_.showView(success.view);
  }
  if (success.advert == AdvertTime::AfterEffect) host_.interAdFun();
}

}  // namespace toffle
