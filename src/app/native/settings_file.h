#pragma once

#include <filesystem>

#include "shell/settings.h"

namespace toffle {

// The defaults, overridden by the file if one is named. Throws one line that says what is wrong with it.
Settings loadSettings(const std::filesystem::path& file);

}  // namespace toffle
