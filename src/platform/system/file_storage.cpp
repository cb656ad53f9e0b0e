/*
 * Keeps the text of each name in its own file, swapped whole on a write, and can move a file out
 * of the way under a free number.
 */
#include "platform/system/file_storage.h"

#include <cstdlib>

#include "platform/system/files.h"

namespace toffle {

std::optional<std::string> FileStorage::read(const std::string& name) {
  if (!std::filesystem::exists(pathOf(name))) return std::nullopt;
  return readTextFile(pathOf(name));
}

void FileStorage::write(const std::string& name, const std::string& text) { replaceFile(pathOf(name), text); }

void FileStorage::setAside(const std::string& name) {
  const std::string prefix = name + ".unreadable-";
  // With 1 and 2 taken this stops at 3, since a rename would silently replace an earlier file.
  int count = 1;
  while (std::filesystem::exists(pathOf(numbered(prefix, count)))) ++count;
  std::filesystem::rename(pathOf(name), pathOf(numbered(prefix, count)));
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the real name over the X's, so the pattern must be a writable string.
  std::string pattern = std::filesystem::temp_directory_path() / "tofflebrook-XXXXXX";
  if (!::mkdtemp(pattern.data()))
    throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace toffle
