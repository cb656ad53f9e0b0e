// The settings of a game that has been given none.
#pragma once

#include "shell/settings.h"

namespace toffle {

// `moduleBase` is where this build's level modules of the set of pictures lie, as the platform reaches them.
Settings defaultSettings(std::string moduleBase, std::string_view set = "");

// Written by the build, from the packages that it has baked. A web build bakes a set of them for each
// fineness of pictures that its site offers, and names the first one "". Another build has that one alone.
PerLevel<std::string> bakedModuleDigests(std::string_view set);

}  // namespace toffle
