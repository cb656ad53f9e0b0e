// Which clip a finger reaches.
//
// A clip's touch area is the touch shapes on its frame. If it has none, it is the boxes around its drawings
// together with the touch areas of its visible children.
#pragma once

#include "stage/clip.h"

namespace toffle {

// The touch areas of all visible clips that have a handler or block, as they are at one moment. Plain
// decoration is not on it, and so lets a finger through.
class TouchMap {
 public:
  TouchMap(Clip& root, const Rect& screen) { add(root, Matrix{}, screen); }

  // The topmost of them under the point.
  Clip* clipAt(Point point) const;

 private:
  struct Shape {
    Clip* clip;
    Rect box;  // What masks leave of the box around its corners.
    std::vector<Point> corners;
  };

  void add(Clip& clip, const Matrix& parentToStage, Rect visible);

  std::vector<Shape> shapes_;  // Back to front.
};

// The box around a clip's touch area in stage units, less what masks hide of it.
Rect touchBounds(const Clip& clip);

}  // namespace toffle
