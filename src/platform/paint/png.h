#pragma once

#include <filesystem>

#include "platform/paint/image.h"

namespace toffle {

// Writes an opaque image. Throws if the file cannot be written.
void writePng(const Image& image, const std::filesystem::path& path);

}  // namespace toffle
