/*
 * Builds the settings in two layers: the defaults, whose module base is the pack folder as a
 * `file:` address, then the text of a JSON file if one is named.
 */
#include "app/native/settings_file.h"

#include <cctype>

#include "app/default_settings.h"
#include "platform/system/file_assets.h"
#include "platform/system/files.h"

namespace toffle {

std::string fileAddress(const std::filesystem::path& path) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string address = "file://";
  for (const unsigned char byte : std::filesystem::absolute(path).string()) {
    // Works byte by byte, so a space (0x20) becomes %20 and a two-byte UTF-8 letter becomes two
    // escapes.
    if (byte < 0x80 && (std::isalnum(byte) || byte == '/')) {
      address += static_cast<char>(byte);
    } else {
      address += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return address;
}

Settings loadSettings(const std::filesystem::path& file) {
  Settings settings = defaultSettings(fileAddress(packFolder()));
  if (file.empty()) return settings;
  const std::string text = readTextFile(file);
  try {
    settings.override(text);
  } catch (const std::runtime_error& error) {
    // Puts the file's name in front of the message.
    throw std::runtime_error(file.string() + ": " + error.what());
  }
  return settings;
}

}  // namespace toffle
