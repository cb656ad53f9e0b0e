// What outlives a room: how many levels are open, and each level's time and score.
//
// The first positive time or score that reaches the store stays there for good, and every later save puts
// it back into memory.
#pragma once

#include "shell/levels.h"
#include "shell/save_store.h"

namespace toffle {

class Progress {
 public:
  Progress(Storage& storage, Application& application);

  int selectCnt = kLevelCount;  // The levels up to this one are open.
  PerLevel<int> gameScore;
  PerLevel<int> timeCount;  // Seconds, over all plays of the level.

  // One tick of a level's clock.
  void timerFunc(int level);
  void computeScore(int level);
  // Opens the level after `lev`, and saves.
  void incFunc(int lev);
  // Saves a result that was computed after `incFunc`, which would otherwise wait for the next level's end.
  void keepResult(int level);
  // Takes the stored scores and times back into memory.
  void final_refresh();

 private:
  SaveStore sharedObj_;
};

}  // namespace toffle
