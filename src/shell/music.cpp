/*
 * Keeps apart whether the player has muted the music and whether the loop is running. Pages,
 * switches and a return to the foreground may all call `start` freely, because a muted or running
 * loop turns it away.
 */
#include "shell/music.h"

namespace toffle {

void Music::start() {
  if (pauseSoundVar_ || playing_) return;
  playing_ = true;
  audio_.loopMusic();
}

void Music::stop() {
  playing_ = false;
  audio_.stopAll();
}

void Music::wireSwitch(Clip& soundSwitch) {
  soundSwitch.show(pauseSoundVar_ ? 2 : 1);
  soundSwitch.onClick([this, &soundSwitch] { muteFunc(soundSwitch); });
}

void Music::muteFunc(Clip& soundSwitch) {
  pauseSoundVar_ = !pauseSoundVar_;
  soundSwitch.show(pauseSoundVar_ ? 2 : 1);
  pauseSoundVar_ ? stop() : start();
}

void Music::followForeground(bool follow) {
  onActivate_ = follow ? application_.activated.subscribe([this] { start(); }) : nullptr;
  onDeactivate_ = follow ? application_.deactivated.subscribe([this] { stop(); }) : nullptr;
}

}  // namespace toffle
