// Bakes a folder of SVG files into a pack. docs/art-format.md describes what the files may say.
#pragma once

#include <filesystem>

#include "bake/fineness.h"
#include "stage/pack.h"

namespace toffle::bake {

// Throws ArtError, with the file and the line, for any fault in the art.
Pack bakeFolder(const std::filesystem::path& folder, const std::filesystem::path& kit,
                const std::filesystem::path& cacheFile, const Fineness& fineness = {});

// Writes the pack in two parts, so that what a first page needs can arrive before the rest: a head that ends
// after the pictures that a clip of the exported class can show on its first frame, and the rest.
std::pair<Bytes, Bytes> writeSplitPack(Pack pack, const std::string& className);

}  // namespace toffle::bake
