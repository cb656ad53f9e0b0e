// A small level module for tests of the mechanism, hosted as level 12.
#pragma once

#include <gmock/gmock.h>

#include "shell/sha256.h"
#include "support/art_fixture.h"
#include "support/player.h"

namespace toffle {

inline constexpr int kLevel = Mainclass::kOpeningLevel;

inline Pack smallModule(const std::string& script = "clip('box').show(2);") {
  static const auto art = bakeArt(R"svg(<g data-class="module">
    <g data-name="box" data-length="3" transform="translate(300 200)">
      <rect width="90" height="90"/><rect width="9" height="9" data-frames="2" data-label="open"/>
    </g>
    <text data-name="count" x="600" y="300" font-size="20">0</text>
  </g>)svg");
  Pack pack = *art;
  pack.script = script;
  return pack;
}

inline Driver::Options hostedAt(const std::string& base, const Bytes& package) {
  Driver::Options options;
  options.settings.moduleBase = base;
  options.settings.moduleDigests[kLevel] = sha256(package);
  return options;
}

// The loading clip shows, no clock runs, one line says why, and the options panel leads away.
inline void expectGivenUp(Player& player, const std::string& reason) {
  const int seconds = player.game.progress.timeCount[kLevel];
  player.wait(3000);
  EXPECT_TRUE(player.shown("loader_mc"));
  EXPECT_FALSE(player.shown("ldr"));
  EXPECT_EQ(player.game.progress.timeCount[kLevel], seconds);
  using namespace testing;
  EXPECT_THAT(player.platform.reports, ElementsAre(AllOf(HasSubstr(reason), Not(HasSubstr("\n")))));
  player.press({"options", "levelSelectBtn"});
  EXPECT_EQ(player.game.page(), Page::Levels);
}

}  // namespace toffle
