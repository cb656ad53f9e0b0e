/*
 * Keeps a room's flags in a map from name to value and answers conditions written as words with
 * spaces between. Names enter the map through declare alone, and a read or write of a name that is
 * not there throws, so declare must run before the rest. The views from wordsOf point into the
 * caller's text and are good only while it lives.
 */
#include "rooms/framework/flags.h"

#include <stdexcept>

#include "stage/clip.h"

namespace toffle {

std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
    // At the last word `end` is npos: substr then clips the length to the text's end, and the
    // search from npos finds nothing, which ends the loop.
    const size_t end = text.find(' ', start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(' ', end);
  }
  return words;
}

void Flags::declare(std::string_view names) {
  for (const std::string_view word : wordsOf(names)) {
    const size_t dash = word.find('-');
    if (dash == std::string_view::npos) {
      values_.emplace(word, false);
      continue;
    }
    const size_t digits = word.find_first_of("0123456789");
    const int last = std::stoi(std::string(word.substr(dash + 1)));
    // For "ph8-11" the prefix is "ph", stoi reads 8 from "8-11" by stopping at the dash, and
    // `last` is 11.
    for (int k = std::stoi(std::string(word.substr(digits))); k <= last; ++k) {
      values_.emplace(numbered(word.substr(0, digits), k), false);
    }
  }
}

bool Flags::valueOf(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) throw std::logic_error("the room has no flag " + std::string(name));
  return found->second;
}

// An empty condition holds, as no word clears `all`.
bool Flags::hold(std::string_view condition) const {
  // Every name is looked up, so that a mistyped one cannot hide behind one that is clear.
  bool all = true;
  for (const std::string_view word : wordsOf(condition))
    all &= word.front() == '!' ? !valueOf(word.substr(1)) : valueOf(word);
  return all;
}

void Flags::set(std::string_view name, bool value) {
  if (valueOf(name) != value) values_.find(name)->second = value;
}

bool Flags::claim(std::string_view name) {
  const bool wasClear = !valueOf(name);
  set(name);
  return wasClear;
}

void Flags::require(std::string_view condition, std::string_view table) const {
  for (std::string_view word : wordsOf(condition)) {
    if (word.starts_with('!')) word.remove_prefix(1);
    if (values_.find(word) == values_.end())
      throw std::logic_error(std::string(table) + ": the room has no flag " + std::string(word));
  }
}

std::vector<std::string> Flags::thoseSet() const {
  std::vector<std::string> names;
  for (const auto& [name, value] : values_) {
    if (value) names.push_back(name);
  }
  return names;
}

}  // namespace toffle
