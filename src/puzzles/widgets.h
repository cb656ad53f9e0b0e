// The game's twenty-five puzzle widgets.
#pragma once

#include "puzzles/puzzle_host.h"

namespace toffle {

// Gives their behaviour to those of the widgets that the library's pack holds.
void defineWidgets(Library& library, PuzzleHost& host);
// By class name, the flags that each of those widgets reads and sets, with spaces between.
std::vector<std::pair<std::string, std::string>> widgetFlags(const Library& library);

}  // namespace toffle
