/*
 * Answers the back key by showing the dialog and wiring its buttons: yes stops the music and
 * quits, while no clears `up_` at once and parks the dialog after its fade.
 */
#include "shell/exit_dialog.h"

namespace toffle {
namespace {

constexpr double kShownY = 45;
constexpr double kParkedY = 1500;

}  // namespace

ExitDialog::ExitDialog(Clip& document, Music& music, Application& application)
    : document_(document),
      music_(music),
      application_(application),
      backKey_(application.backKey.subscribe([this] { handleKeys(); })) {}

void ExitDialog::handleKeys() {
  Clip* dialog = document_.find("gamesClose_mc");
  if (!dialog) return;  // The start-up page has none.
  up_ = true;
  document_.child("stopPanel").visible = true;
  // The key may come within the 0.7 seconds of an earlier fade, which must stop before the pose is
  // set back.
  dialog->stopTweens();
  dialog->pose.alpha = 1;
  dialog->pose.y = kShownY;
  dialog->visible = true;
  dialog->child("yes_btn").onPress([this] { yesFunclose1(); });
  dialog->child("no_btn").onPress([this, dialog] { noFunclose1(*dialog); });
}

void ExitDialog::yesFunclose1() {
  music_.stop();
  application_.quit();
}

void ExitDialog::noFunclose1(Clip& dialog) {
  up_ = false;
  document_.child("stopPanel").visible = false;
  dialog.tween({.alpha = 0}, 0.7, [&dialog] {
    dialog.visible = false;
    dialog.pose.y = kParkedY;
  });
}

}  // namespace toffle
