// The game's twenty-five puzzle widgets.
#pragma once

#include "puzzles/puzzle_host.h"

namespace toffle {

// Gives their behaviour to those of the widgets that the library's pack holds.
void defineWidgets(Library& library, PuzzleHost& host);

}  // namespace toffle
