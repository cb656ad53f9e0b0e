/*
 * Reads files whole and replaces them whole by writing a draft and renaming it into place. Both
 * work through a descriptor that closes itself and turns a failed call into an exception with the
 * path.
 */
#include "platform/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace toffle {
namespace {

class OpenFile {
 public:
  // If opening fails, check throws before the object exists, so the destructor never closes a bad
  // descriptor.
  OpenFile(std::filesystem::path path, int flags)
      : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
    check(descriptor_, "cannot open ");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }

  // Gives 0 at the end of the file, which ends the loop in readFile.
  size_t read(std::span<std::uint8_t> room) const {
    return check(::read(descriptor_, room.data(), room.size()), "cannot read ");
  }
  // The system may take fewer bytes than offered: if it takes 6 of 10, the loop goes on with the
  // other 4.
  void write(std::span<const std::uint8_t> bytes) const {
    while (!bytes.empty()) {
      bytes = bytes.subspan(check(::write(descriptor_, bytes.data(), bytes.size()), "cannot write "));
    }
  }
  void sync() const { check(::fsync(descriptor_), "cannot sync "); }

 private:
  size_t check(ssize_t result, const char* failure) const {
    if (result < 0) throw std::system_error(errno, std::generic_category(), failure + path_.string());
    return static_cast<size_t>(result);
  }

  // Must stay above the descriptor: members are initialised in this order, and open reads this
  // path.
  std::filesystem::path path_;
  int descriptor_;
};

}  // namespace

Bytes readFile(const std::filesystem::path& path) {
  const OpenFile file(path, O_RDONLY);
  Bytes bytes;
  Bytes chunk(1 << 16);
  while (const size_t count = file.read(chunk)) bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
  return bytes;
}

std::string readTextFile(const std::filesystem::path& path) {
  const Bytes bytes = readFile(path);
  return {bytes.begin(), bytes.end()};
}

void replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  // The parent of a bare file name is empty, hence the absolute path.
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);
  const std::filesystem::path draft = path.string() + ".new";
  const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  file.write(bytes);
  // The data must reach the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  file.sync();
  std::filesystem::rename(draft, path);
  // The rename is a change to the folder, so the folder is synced too.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
}

void replaceFile(const std::filesystem::path& path, std::string_view text) {
  replaceFile(path, Bytes(text.begin(), text.end()));
}

}  // namespace toffle
