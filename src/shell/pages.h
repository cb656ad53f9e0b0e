// The scripts of the document's pages, which run at every showing, and of the clips that stand on them.
#pragma once

#include "shell/mainclass.h"

namespace toffle {

void setUpPlayPage(Mainclass& shell);
void setUpLevelPage(Mainclass& shell);
void setUpGamePage(Mainclass& shell);
void setUpLevelCompletePage(Mainclass& shell);
void setUpGameEndPage(Mainclass& shell);

// Starts the download of level `lev`, which then runs on the game page if it arrives intact.
void fetchModule(Mainclass& shell);

// Holds the start-up page until the game has loaded, then lets the document play on.
void startUpWait(Clip& preloader, const Assets& assets);
void moreGamesPanel(Clip& panel, Mainclass& shell);

}  // namespace toffle
