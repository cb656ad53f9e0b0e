/*
 * Sets up the opening page, with its music and sound switch, and leads from there to the level
 * page.
 */
#include "shell/links.h"
#include "shell/pages.h"

namespace toffle {
namespace {

void playfun(Mainclass& shell) {
  // The level page opens its strip here: (12 - 1) / 2 is position 5.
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
  Clip& play = page.child("play_btn");
  play.onPress([&shell] { playfun(shell); });
  play.leadTo(shell.document, static_cast<int>(Page::Levels));
  wireLink(shell.platform, page.child("Rate_mc"), Input::Click, shell.settings.storePage);
}

}  // namespace toffle
