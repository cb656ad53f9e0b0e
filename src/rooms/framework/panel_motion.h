// How an examine panel grows out of the middle of the room and shrinks back.
#pragma once

#include "stage/clip.h"

namespace toffle {

struct PanelMotion {
  Point open{589.7, 321.6};
  Point parked{589.7, 1302.95};
  double scale = 1.755;
  double growSeconds = 0.5;
  double shrinkSeconds = 0.4;

  void grow(Clip& panel) const;
  // Calls `closed` once the panel is parked out of view.
  void shrink(Clip& panel, Action closed) const;
};

}  // namespace toffle
