// The geometry of single SVG elements. Whatever is malformed throws std::invalid_argument.
#pragma once

#include "bake/sources.h"
#include "stage/pack.h"

namespace toffle::bake {

// From the element's units to those of its parent: its transform, a <use>'s offset, a camera's viewBox.
Matrix placementOf(Element element);
// Where the baseline of a <text> starts. The identity for anything else.
Matrix textOriginOf(Element element);
// The part of its parent that a nested <svg> fills: the whole stage unless it says otherwise.
Rect viewportOf(Element camera);

TouchArea touchAreaOf(Element shape, const Matrix& toClip);

// The element without what a group around it has taken over: its transform, opacity and effects.
std::string bareMarkupOf(Element element);
std::string transformText(const Matrix& matrix);

}  // namespace toffle::bake
