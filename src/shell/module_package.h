// Turns downloaded bytes into a level module's pack, if they deserve it.
#pragma once

#include <string>

#include "shell/levels.h"
#include "stage/pack.h"

namespace toffle {

inline constexpr size_t kLargestPackage = size_t{32} << 20;
// The class that a module exports as its screen.
inline constexpr const char* kModuleClass = "module";

// Where each level module lies under `base`. The built-in levels have none.
PerLevel<std::string> moduleAddresses(std::string base);

// Throws PackError unless the bytes have the SHA-256 `digest`, which is checked before any of them is parsed,
// and are a module that is light enough to show.
Pack openPackage(std::span<const std::uint8_t> bytes, std::string digest);

}  // namespace toffle
