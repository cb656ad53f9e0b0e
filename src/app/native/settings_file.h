#pragma once

#include <filesystem>

#include "shell/settings.h"

namespace toffle {

// The path as a `file:` address, escaped.
std::string fileAddress(const std::filesystem::path& path);

// The defaults, overridden by the file if one is named. Throws one line that says what is wrong with it.
Settings loadSettings(const std::filesystem::path& file);

}  // namespace toffle
