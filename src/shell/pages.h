// The scripts of the document's pages, which run at every showing, and of the clips that stand on them.
#pragma once

#include "shell/mainclass.h"

namespace toffle {

void setUpPlayPage(Mainclass& shell);
void setUpLevelPage(Mainclass& shell);
void setUpGamePage(Mainclass& shell);
// A tap on `tapped` starts a built-in level, or is most often the last before one: the first view of its room
// is foreseen with what the tap shows. Nothing is foreseen for a module.
void foreseeStart(Mainclass& shell, Clip& tapped, int level);
void setUpLevelCompletePage(Mainclass& shell);
void setUpGameEndPage(Mainclass& shell);

// Starts the download of level `lev`, which then runs on the game page if it arrives intact.
void fetchModule(Mainclass& shell);

// Holds the start-up page until the game has loaded, then lets the document play on.
void startUpWait(Clip& preloader, const Assets& assets);
void moreGamesPanel(Clip& panel, Mainclass& shell);

}  // namespace toffle
