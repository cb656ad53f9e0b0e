// The draw list as the page's painter reads it.
#pragma once

#include <emscripten/val.h>

#include "stage/draw_list.h"

namespace toffle {

// `{screen, ops}`. An op has the fields of a DrawOp, with a number as its `pictureId` and no `picture`.
emscripten::val frameOf(const DrawList& list, const Rect& screen);

// `{width, height, bands: [{top, bytes}]}`. The bytes are the game's own memory, valid until it next runs.
emscripten::val pictureOf(const Picture& picture);

}  // namespace toffle
