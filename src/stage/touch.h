// Which clip a finger reaches.
//
// A clip's touch area is the touch shapes on its frame. If it has none, it is the boxes around its drawings
// together with the touch areas of its visible children.
#pragma once

#include "stage/clip.h"

namespace toffle {

// The topmost visible clip under `point` that has a handler or blocks. Plain decoration lets a finger
// through.
Clip* clipAt(Clip& root, Point point);

// The box around a clip's touch area in stage units, less what masks hide of it.
Rect touchBounds(const Clip& clip);

}  // namespace toffle
