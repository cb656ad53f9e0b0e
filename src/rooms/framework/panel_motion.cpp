/*
 * Opens and closes a panel by tweening its scale up from zero and back.
 */
#include "rooms/framework/panel_motion.h"

namespace toffle {

void PanelMotion::grow(Clip& panel) const {
  panel.visible = true;
  panel.pose = {.x = open.x, .y = open.y, .scaleX = 0, .scaleY = 0};
  panel.tween({.scaleX = scale, .scaleY = scale}, growSeconds);
}

void PanelMotion::shrink(Clip& panel, Action closed) const {
  // `place` is a copy, so the tween's end does not need this PanelMotion.
  panel.tween({.scaleX = 0, .scaleY = 0}, shrinkSeconds,
              [&panel, place = parked, closed = std::move(closed)] {
                panel.moveTo(place);
                closed();
              });
}

}  // namespace toffle
