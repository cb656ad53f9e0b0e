// What a player must press never lies under the buttons that stand over every room: Options, and Back.
#include <gmock/gmock.h>

#include <set>

#include "support/solutions.h"

namespace toffle {
namespace {

struct Button {
  std::string name;
  Rect area;  // Where its drawing stands on the screen.
};

std::vector<Button> buttonsShown(const Player& player) {
  std::vector<Button> shown;
  for (const char* name : {"options", "backbtn", "back_btn", "pback_btn"}) {
    for (const Clip* clip : player.clips(name)) {
      if (clip->shown()) shown.push_back({name, clip->parent()->toStage().apply(clip->bounds())});
    }
  }
  return shown;
}

bool isPartOf(const Clip* clip, const std::string& name) {
  for (; clip; clip = clip->parent()) {
    if (clip->name() == name) return true;
  }
  return false;
}

class PlayThrough : public testing::TestWithParam<int> {};

TEST_P(PlayThrough, PressesNothingUnderOptionsOrBack) {
  Player player;
  std::set<std::string> covered;
  player.beforeTap = [&](const Target& target) {
    // What is pressed is its touch area, and what the player looks for is its drawing.
    const Rect drawn = target.clip->parent()->toStage().apply(target.clip->bounds());
    for (const Button& button : buttonsShown(player)) {
      const bool under =
          !target.bounds.intersected(button.area).empty() || !drawn.intersected(button.area).empty();
      if (under && !isPartOf(target.clip, button.name))
        covered.insert(target.path + " under " + button.name + " in view '" + player.view() + "'");
    }
  };
  player.startLevel(GetParam());
  solve(GetParam(), player);
  EXPECT_THAT(covered, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PlayThrough, testing::Range(1, kLevelCount + 1),
                         [](const testing::TestParamInfo<int>& level) {
                           return numbered("Level", level.param);
                         });

}  // namespace
}  // namespace toffle
