// The level-complete page and the game-end page.
#include <numeric>

#include "shell/links.h"
#include "shell/pages.h"

namespace toffle {
namespace {

void setUpResultPage(Mainclass& shell) {
  shell.progress.keepResult(shell.lev);
  // The options panel may have been open as the level ended, and its shade must not outlive it.
  shell.document.child("stopPanel").visible = shell.exitDialog.isUp();
  shell.videoAdFun();
  wireLink(shell.platform, shell.document.child("more_btn"), Input::Click, shell.settings.makerPage);
}

void wireRateButton(const Mainclass& shell) {
  wireLink(shell.platform, shell.document.child("Rate_mc"), Input::Click, shell.settings.storePage);
}

int total(const PerLevel<int>& each) { return std::accumulate(each.values.begin(), each.values.end(), 0); }

std::string twoDigits(int value) { return numbered(value < 10 ? "0" : "", value); }

void againfunc(Mainclass& shell) {
  shell.progress.final_refresh();
  shell.music.stop();
  shell.show(Page::Play);
}

}  // namespace

void setUpLevelCompletePage(Mainclass& shell) {
  setUpResultPage(shell);
  shell.document.child("levelscore_txt").text = std::to_string(shell.progress.gameScore[shell.lev]);
  wireRateButton(shell);
  Clip& next = shell.document.child("nextbtnn");
  next.onPress([&shell] { shell.show(Page::Levels); });
  next.leadTo(shell.document, static_cast<int>(Page::Levels));
  // The level page that it leads to is most often left for the next level at once.
  foreseeStart(shell, next, shell.lev + 1);
}

void setUpGameEndPage(Mainclass& shell) {
  setUpResultPage(shell);
  const int overallScore = total(shell.progress.gameScore);
  const int overallTime = total(shell.progress.timeCount);
  shell.document.child("totalscore_mc").text = std::to_string(overallScore);
  shell.document.child("totaltime_mc").text = twoDigits(overallTime / 60) + ":" + twoDigits(overallTime % 60);
  shell.document.child("Again_btn").onPress([&shell] { againfunc(shell); });
  shell.document.child("Rate_mc").after(10, [&shell] { wireRateButton(shell); });
  shell.music.followForeground(false);
  openLink(shell.platform, shell.settings.storePage);
}

}  // namespace toffle
