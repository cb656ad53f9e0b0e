#include "shell/links.h"
#include "shell/pages.h"

namespace toffle {
namespace {

void playfun(Mainclass& shell) {
  shell.lev = Mainclass::kOpeningLevel;
  shell.show(Page::Levels);
}

}  // namespace

void setUpPlayPage(Mainclass& shell) {
  const Clip& page = shell.document;
  page.child("stopPanel").visible = false;
  shell.music.start();
  shell.music.followForeground(true);
  shell.music.wireSwitch(page.child("sound1"));
  page.child("play_btn").onPress([&shell] { playfun(shell); });
  wireLink(shell.platform, page.child("Rate_mc"), Input::Click, shell.settings.storePage);
}

}  // namespace toffle
