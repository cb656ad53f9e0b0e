// Turns SVG markup into pictures. Failures are std::runtime_error.
#pragma once

#include <optional>
#include <string>

#include "bake/fineness.h"
#include "stage/pack.h"

namespace toffle::bake {

struct Rendering {
  Picture picture;
  Rect box;  // The pixels that it covers, after the clear ones around it were trimmed.
};

// A box that holds all that the markup draws.
Rect inkOf(const std::string& markup);
// Draws the markup at `scale` pixels to the unit, as much of it as lies in `box`. Nothing if that is clear.
std::optional<Rendering> render(const std::string& markup, Point scale, const Rect& box,
                                const Fineness& fineness);
// How far a letter of the game's typeface moves the pen.
double advanceOf(char letter, double fontSize);

std::uint64_t hashOf(std::string_view bytes);

}  // namespace toffle::bake
