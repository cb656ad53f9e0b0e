#include "app/native/settings_file.h"

#include "platform/system/files.h"

namespace toffle {

Settings loadSettings(const std::filesystem::path& file) {
  Settings settings;
  if (file.empty()) return settings;
  const std::string text = readTextFile(file);
  try {
    settings.override(text);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
  return settings;
}

}  // namespace toffle
