// The strip of level buttons, two to a page. Its position is its only state.
#include <algorithm>

#include "shell/links.h"
#include "shell/pages.h"

namespace toffle {
namespace {

constexpr std::array<double, 7> kPageX{60, -1000, -2000, -3000, -4000, -5000, -6000};
constexpr double kStripY = -24.9;

// `nextlevel` pages towards level 1, and `prevlevel` towards level 13.
void showArrows(const Clip& page, size_t stripPage) {
  page.child("nextlevel").visible = stripPage > 0;
  page.child("prevlevel").visible = stripPage + 1 < kPageX.size();
}

void turnPage(const Clip& page, int step) {
  Clip& strip = page.child("coml.comlevel");
  // A strip on the move stands on no page, so moves never overlap.
  const auto resting = std::find(kPageX.begin(), kPageX.end(), strip.pose.x);
  const auto target = static_cast<size_t>(resting - kPageX.begin() + step);
  if (resting == kPageX.end() || target >= kPageX.size()) return;
  showArrows(page, target);
  strip.tween({.x = kPageX[target], .y = kStripY}, 1);
}

void levelSelected(Mainclass& shell, const Clip& button) {
  shell.lev = button.number();
  shell.show(Page::Game);
}

}  // namespace

void setUpLevelPage(Mainclass& shell) {
  const Clip& page = shell.document;
  wireLink(shell.platform, page.child("more_btn"), Input::Click, shell.settings.makerPage);
  page.child("stopPanel").visible = false;

  Clip& strip = page.child("coml.comlevel");
  const size_t stripPage = (shell.lev - 1) / 2;
  strip.moveTo({kPageX[stripPage], kStripY});
  showArrows(page, stripPage);
  page.child("nextlevel").onPress([&page] { turnPage(page, -1); });
  page.child("prevlevel").onPress([&page] { turnPage(page, +1); });

  for (int level = 1; level <= std::min(shell.progress.selectCnt, kLevelCount); ++level) {
    Clip& button = strip.child("levl", level);
    button.show(2);
    button.onPress([&shell, &button] { levelSelected(shell, button); });
    button.leadTo(shell.document, static_cast<int>(Page::Game));
    foreseeStart(shell, button, level);
  }
}

}  // namespace toffle
