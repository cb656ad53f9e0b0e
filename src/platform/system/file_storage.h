// Storage as one JSON file for each name, in a folder that is made when it is first needed.
#pragma once

#include <filesystem>

#include "platform/platform.h"

namespace toffle {

class FileStorage : public Storage {
 public:
  explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> read(const std::string& name) override;
  void write(const std::string& name, const std::string& text) override;
  void setAside(const std::string& name) override;

 private:
  std::filesystem::path pathOf(const std::string& name) const { return folder_ / (name + ".json"); }

  std::filesystem::path folder_;
};

// A folder that is removed, with all that is in it, when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace toffle
