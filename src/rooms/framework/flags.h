// A room's Booleans. They all start clear, and a name that was not declared is an error, never just false.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace toffle {

// The words of a text that has spaces between them.
std::vector<std::string_view> wordsOf(std::string_view text);

class Flags {
 public:
  // Names with spaces between. "ph1-4" stands for ph1, ph2, ph3 and ph4.
  void declare(std::string_view names);

  // Whether all the named flags are set, and all those named after a "!" are clear.
  bool hold(std::string_view condition) const;
  void set(std::string_view name, bool value = true);
  // Sets the flag. True if it was clear, so that what follows happens once.
  bool claim(std::string_view name);
  std::vector<std::string> thoseSet() const;
  // Throws if the condition names a flag that was never declared, saying which table the condition is from.
  void require(std::string_view condition, std::string_view table) const;

 private:
  bool valueOf(std::string_view name) const;

  std::map<std::string, bool, std::less<>> values_;
};

}  // namespace toffle
