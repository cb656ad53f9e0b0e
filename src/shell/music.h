// The background music and its switches. There is never more than one loop.
#pragma once

#include "platform/platform.h"

namespace toffle {

class Music {
 public:
  Music(Audio& audio, Application& application) : audio_(audio), application_(application) {}

  // Starts the music, unless it plays already or is muted.
  void start();
  void stop();
  // Makes a clip a sound switch: frame 1 is sound on, frame 2 muted.
  void wireSwitch(Clip& soundSwitch);
  // Whether the music stops while the game is in the background.
  void followForeground(bool follow);

 private:
  void muteFunc(Clip& soundSwitch);

  Audio& audio_;
  Application& application_;
  bool pauseSoundVar_ = false;
  bool playing_ = false;
  Subscription onActivate_;
  Subscription onDeactivate_;
};

}  // namespace toffle
