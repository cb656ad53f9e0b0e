/*
 * Keeps the values in a map that is read once, at construction, and written out whole at each
 * flush. `set` changes only the map, so a value that is never flushed is lost.
 */
#include "shell/save_store.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace toffle {

SaveStore::SaveStore(std::string name, Storage& storage, Application& application)
    : name_(std::move(name)), storage_(storage), application_(application) {
  try {
    load();
  } catch (const std::runtime_error& error) {
    std::string outcome = "it has been set aside";
    try {
      // The next flush would otherwise write over the unreadable file.
      storage_.setAside(name_);
    } catch (const std::runtime_error&) {
      outcome = "nor can it be set aside";
    }
    application_.report("the save store cannot be read (" + std::string(error.what()) + "); " + outcome);
  }
}

void SaveStore::load() {
  const std::optional<std::string> text = storage_.read(name_);
  // Nothing saved yet is no error, so there is no report.
  if (!text) return;
  // With exceptions off, malformed text yields a discarded value, which the object test then
  // refuses.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
  for (const auto& entry : json.items()) {
    // Anything but a number becomes 0 and is skipped, as is 2.5. The range is tested before the
    // cast, which is undefined for a double too large for an int.
    const double value = entry.value().is_number() ? entry.value().get<double>() : 0;
    if (value >= 1 && value <= INT_MAX && value == std::floor(value))
      values_[entry.key()] = static_cast<int>(value);
  }
}

std::optional<int> SaveStore::get(const std::string& key, int highest) const {
  const auto found = values_.find(key);
  if (found == values_.end() || found->second > highest) return std::nullopt;
  return found->second;
}

void SaveStore::flush() {
  try {
    storage_.write(name_, nlohmann::json(values_).dump(2) + "\n");
  } catch (const std::runtime_error& error) {
    application_.report(std::string("the game cannot be saved: ") + error.what());
  }
}

}  // namespace toffle
