// Whole files. Every failure is a std::system_error that names the file.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "stage/pack.h"

namespace toffle {

Bytes readFile(const std::filesystem::path& path);
std::string readTextFile(const std::filesystem::path& path);

// Whenever the process or the power dies, the file is either the old one or the new one.
void replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void replaceFile(const std::filesystem::path& path, std::string_view text);

}  // namespace toffle
