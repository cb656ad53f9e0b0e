// The ways into a close look and out of it.
#include "rooms/zoom/zoom_room.h"

namespace toffle {
namespace {

constexpr double kZoomInSeconds = 1;
constexpr double kZoomOutSeconds = 0.5;
constexpr double kLoweredHand1 = 452;
constexpr double kLoweredHand2 = 780;

// The pose that brings a point of the scene to the centre of the stage.
PoseChange pcenterOn2(Point point, double scale) {
  return {.x = kStageArea.width / 2 - scale * point.x,
          .y = kStageArea.height / 2 - scale * point.y,
          .scaleX = scale,
          .scaleY = scale};
}

}  // namespace

void ZoomRoom::phitfun(const Clip& hotspot) {
  const CloseLook& look = rules_.looks.at(hotspot.number() - 1);
  if (!look.sets.empty()) set(look.sets);
  block(true);
  showHotspots(false);
  hand(1).lower(kLoweredHand1);
  hand(2).lower(kLoweredHand2);
  // The sharp crops show for the whole zoom, in and out, so that there is no moment at which they take over.
  scene().look = hotspot.name();
  scene().tween(pcenterOn2(hotspot.position(), look.factor), kZoomInSeconds, [this] {
    block(false);
    backButton().visible = true;
  });
}

void ZoomRoom::pbackfun() {
  backButton().visible = false;
  for (const int number : {1, 2}) hand(number).raise();
  const PoseChange wholeScene{.x = 0, .y = 0, .scaleX = startScale_.x, .scaleY = startScale_.y};
  scene().tween(wholeScene, kZoomOutSeconds, [this] { pfun1(); });
}

void ZoomRoom::pbackfunction1() {
  block(true);
  pbackfun();
}

void ZoomRoom::pfun1() {
  scene().look.clear();
  if (holds(rules_.escaped)) return leave();
  block(false);
  showHotspots(true);
}

void ZoomRoom::showHotspots(bool visible) {
  for (int k = 1; k <= std::ssize(rules_.looks); ++k) clip.child("hit", k).visible = visible;
}

}  // namespace toffle
