/*
 * Lays a JSON object over the settings: a key leads to one text or to a list of numbered texts,
 * and what the file leaves out keeps its value. An unknown name or number throws, so a misspelt
 * one cannot pass unnoticed. Entries take effect one by one, and those before a failing one stay
 * changed.
 */
#include "shell/settings.h"

#include <map>
#include <nlohmann/json.hpp>
#include <span>

namespace toffle {
namespace {

using Json = nlohmann::json;

// `key` is used only for the message, and entries of lists pass their full path, as in
// "walkthroughs.3 must be text".
std::string textOf(const std::string& key, const Json& value) {
  if (!value.is_string()) throw std::runtime_error(key + " must be text");
  return value.get<std::string>();
}

// A list is an object by number, so that a file need name only the entries that it changes.
void overrideList(const std::string& key, const Json& value, std::span<std::string> list, int lowest = 1) {
  if (!value.is_object()) throw std::runtime_error(key + " must be an object of texts by number");
  std::map<std::string, std::string*> entries;
  // Keys must match these numbers as text, so "03" is refused. Digests start at 8, since built-in
  // levels have no package, and "7" is refused there.
  for (size_t number = lowest; number <= list.size(); ++number)
    entries[std::to_string(number)] = &list[number - 1];
  for (const auto& entry : value.items()) {
    if (!entries.contains(entry.key()))
      throw std::runtime_error(key + " has no entry " + Json(entry.key()).dump());
    *entries[entry.key()] = textOf(key + "." + entry.key(), entry.value());
  }
}

}  // namespace

void Settings::override(std::string_view json) {
  // Malformed text does not throw here but gives a discarded value, which is no object.
  const Json file = Json::parse(json, nullptr, false);
  if (!file.is_object()) throw std::runtime_error("it is not a JSON object");
  const std::map<std::string, std::string*> texts{{"bannerID", &bannerID},    {"fullID", &fullID},
                                                  {"videoID", &videoID},      {"storePage", &storePage},
                                                  {"makerPage", &makerPage},  {"socialPage", &socialPage},
                                                  {"moduleBase", &moduleBase}};
  for (const auto& entry : file.items()) {
    const std::string& key = entry.key();
    if (texts.contains(key)) {
      *texts.at(key) = textOf(key, entry.value());
    } else if (key == "walkthroughs") {
      overrideList(key, entry.value(), walkthroughs.values);
    } else if (key == "moreGames") {
      overrideList(key, entry.value(), moreGames);
    } else if (key == "moduleDigests") {
      overrideList(key, entry.value(), moduleDigests.values, kFirstModule);
    } else {
      throw std::runtime_error("there is no setting " + Json(key).dump());
    }
  }
}

}  // namespace toffle
