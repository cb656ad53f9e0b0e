/*
 * Finds the pack folder from where the running program lies, then reads and parses a pack on first
 * request and shares that copy with later callers.
 */
#include "platform/system/file_assets.h"

#include "platform/system/files.h"

namespace toffle {

std::filesystem::path packFolder() {
  const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path installed = home.parent_path() / "share" / "tofflebrook";
  // With neither folder present this gives the one beside the program, so the read error names
  // that path.
  return std::filesystem::exists(home / "packs") || !std::filesystem::exists(installed) ? home / "packs"
                                                                                        : installed;
}

std::shared_ptr<const Pack> FileAssets::pack(const std::string& name) {
  // A failed load leaves this entry null, so the next call tries again.
  std::shared_ptr<const Pack>& pack = packs_[name];
  if (pack) return pack;
  const std::filesystem::path path = packFolder() / (name + ".pack");
  try {
    return pack = std::make_shared<Pack>(readPack(readFile(path)));
  } catch (const PackError& error) {
    throw PackError(path.string() + " is damaged: " + error.what());
  }
}

}  // namespace toffle
