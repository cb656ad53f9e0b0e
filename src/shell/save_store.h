// Numbers under plain keys, kept as one JSON object. Nothing that goes wrong here ever stops play.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace toffle {

class SaveStore {
 public:
  // A store that cannot be read is set aside, and this one starts empty.
  SaveStore(std::string name, Storage& storage, Application& application);

  // A value that is no whole number from 1 to `highest` counts as not stored.
  std::optional<int> get(const std::string& key, int highest) const;
  void set(const std::string& key, int value) { values_[key] = value; }
  void flush();

 private:
  void load();

  std::string name_;
  Storage& storage_;
  Application& application_;
  std::map<std::string, int> values_;
};

}  // namespace toffle
