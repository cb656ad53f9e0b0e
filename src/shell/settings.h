// What whoever ships the game may change without building it again. docs/settings.md describes the file.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/levels.h"

namespace toffle {

struct Settings {
  std::string bannerID;
  std::string fullID;
  std::string videoID;

  std::string storePage;
  std::string makerPage;
  std::string socialPage;
  PerLevel<std::string> walkthroughs;
  std::array<std::string, 17> moreGames;

  std::string moduleBase;               // The address under which the level modules lie.
  PerLevel<std::string> moduleDigests;  // The SHA-256 of each module's package.

  // Takes over what a JSON object says. Throws std::runtime_error for anything it does not understand.
  void override(std::string_view json);
};

}  // namespace toffle
