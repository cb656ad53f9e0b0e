// The page on which a level is played, and its options panel.
#include "shell/links.h"
#include "shell/pages.h"

namespace toffle {
namespace {

constexpr PoseChange kPanelOpen{.x = 565.1, .y = 312.8};
// Only y differs, so the panel slides 874 units.
constexpr PoseChange kPanelClosed{.x = 565.1, .y = -561.2};
constexpr double kPanelSeconds = 0.5;

// The builder defined here also points `bgClip` at the new room. A level without an entry in
// `rooms` makes `at` throw.
void startRoom(Mainclass& shell) {
  const std::string className = numbered("level", shell.lev);
  const auto library = std::make_shared<Library>(shell.platform.assets.pack(className));
  library->define(className, [&shell, &build = shell.rooms.at(className)](Clip& room) {
    shell.bgClip = &build(room, shell);
  });
  shell.document.child("loader_mc").visible = false;
  shell.document.child("cont_mc").add(library, className);
}

void startFunc(Mainclass& shell) {
  shell.ophide().visible = false;
  // The back key may have been pressed before this start ran, so the panel follows the exit dialog
  // instead of simply being hidden.
  shell.document.child("stopPanel").visible = shell.exitDialog.isUp();
  shell.lev < kFirstModule ? startRoom(shell) : fetchModule(shell);
}

// Undoes what `optionsFunc` did. The clock starts at once, without waiting for the half second of
// the slide.
void closeOptionsPanel(Mainclass& shell) {
  shell.optionsOpen = false;
  shell.startClock(shell.lev);
  shell.document.child("stopPanel").visible = false;
  shell.document.child("optionsPanel").tween(kPanelClosed, kPanelSeconds);
}

// A level that ended while the options panel was open has its score, but its room dies before the
// level-complete page would store it.
void leaveGamePage(Mainclass& shell, Page page) {
  // A score above zero is the sign that the level has ended; without one, nothing is stored.
  if (shell.progress.gameScore[shell.lev] > 0) shell.progress.keepResult(shell.lev);
  shell.show(page);
}

void menuFunc(Mainclass& shell) {
  shell.music.stop();
  leaveGamePage(shell, Page::Play);
}

void optionsFunc(Mainclass& shell) {
  shell.interAdFun();
  shell.optionsOpen = true;
  shell.document.child("stopPanel").visible = true;
  // Stopped here and started again only by closing the panel; the ways out to the menu and level
  // pages leave it stopped.
  shell.stopClock(shell.lev);

  Clip& panel = shell.document.child("optionsPanel");
  panel.tween(kPanelOpen, kPanelSeconds);
  panel.child("closeOp").onClick([&shell] { closeOptionsPanel(shell); });
  panel.child("menuBtn").onClick([&shell] { menuFunc(shell); });
  panel.child("levelSelectBtn").onClick([&shell] { leaveGamePage(shell, Page::Levels); });
  shell.music.wireSwitch(panel.child("sound"));
  wireLink(shell.platform, panel.child("walk_mc"), Input::Click, shell.settings.walkthroughs[shell.lev]);
}

}  // namespace

// Levels from `kFirstModule` on are fetched when chosen, so they have no pack to look ahead into.
void foreseeStart(Mainclass& shell, Clip& tapped, int level) {
  if (level >= kFirstModule) return;
  tapped.foresee([&shell, room = numbered("level", level)](const Rect& screen) {
    return prospectOfNew(shell.document, *shell.platform.assets.pack(room), room, screen);
  });
}

void setUpGamePage(Mainclass& shell) {
  shell.optionsOpen = false;
  shell.document.child("stopPanel").visible = false;
  // A delay of no length on the container, not a direct call, so `startFunc` looks at the exit
  // dialog when the room is really due.
  shell.document.child("cont_mc").after(0, [&shell] { startFunc(shell); });
  shell.options().onClick([&shell] { optionsFunc(shell); });
}

}  // namespace toffle
