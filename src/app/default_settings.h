// The settings of a game that has been given none.
#pragma once

#include "shell/settings.h"

namespace toffle {

// `moduleBase` is where this build's level modules lie, as the platform reaches them.
Settings defaultSettings(std::string moduleBase);

// Written by the build, from the packages that it has baked.
PerLevel<std::string> bakedModuleDigests();

}  // namespace toffle
