// The packs that were baked with the game, read from disk when they are first asked for.
#pragma once

#include <filesystem>
#include <map>

#include "platform/platform.h"

namespace toffle {

// Where the packs and the music are: beside the program, or where `cmake --install` put them.
std::filesystem::path packFolder();

class FileAssets : public Assets {
 public:
  double loadedShare() const override { return 1; }
  // Throws, naming the file, if the pack is missing or damaged.
  std::shared_ptr<const Pack> pack(const std::string& name) override;

 private:
  std::map<std::string, std::shared_ptr<const Pack>> packs_;
};

}  // namespace toffle
