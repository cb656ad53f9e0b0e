// The question that the back key asks, over any page. It pauses neither the clock nor the music.
#pragma once

#include "shell/music.h"

namespace toffle {

class ExitDialog {
 public:
  ExitDialog(Clip& document, Music& music, Application& application);

  // From the back key until the player answers no.
  bool isUp() const { return up_; }

 private:
  void handleKeys();
  void yesFunclose1();
  void noFunclose1(Clip& dialog);

  Clip& document_;
  Music& music_;
  Application& application_;
  Subscription backKey_;
  bool up_ = false;
};

}  // namespace toffle
