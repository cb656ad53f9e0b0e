// The document: the clip whose frames are the game's pages, and everything that outlives a room.
#pragma once

#include "nature/random_number.h"
#include "platform/platform.h"
#include "shell/built_in_room.h"
#include "shell/exit_dialog.h"
#include "shell/music.h"
#include "shell/progress.h"
#include "shell/settings.h"

namespace toffle {

// The frames of the document.
enum class Page { StartUp = 1, Play = 3, Levels = 4, Game = 5, LevelComplete = 6, GameEnd = 7 };

class Mainclass {
 public:
  static constexpr int kOpeningLevel = 12;

  Mainclass(const Platform& services, Settings chosen, RoomRegistry registry, std::uint64_t seed);
  Mainclass(const Mainclass&) = delete;
  Mainclass& operator=(const Mainclass&) = delete;
  ~Mainclass();

  const Platform platform;
  const Settings settings;
  const PerLevel<std::string> URLArray;  // Where the level modules lie.
  const RoomRegistry rooms;
  nature::randomNumber random;
  Progress progress;
  Music music;
  Clip& document;
  ExitDialog exitDialog;

  int lev = kOpeningLevel;  // The level being chosen or played.
  // The room on the game page. Null on other pages, and in a level module.
  BuiltInRoom* bgClip = nullptr;
  // The game page's options panel, from its opening to its close button. The page closes it at every showing.
  bool optionsOpen = false;

  Page page() const { return static_cast<Page>(document.frame()); }
  void show(Page page);

  // --- For rooms and modules, while the game page is shown ---

  Clip& ophide() const { return document.child("ophide"); }
  Clip& options() const { return document.child("options"); }

  // A clock has one interval at most, and it ends with the game page.
  void startClock(int level);
  void stopClock(int level);
  // Stops the level's clock and computes its score. Levels 8 to 12 save first.
  void scoreFunc(int level);
  void incFunc() { progress.incFunc(lev); }

  // Each shows an advert if one is loaded, and otherwise loads one for the next time.
  void interAdFun() const { requestAdvert(Advert::Interstitial, settings.fullID); }
  void videoAdFun() const { requestAdvert(Advert::Video, settings.videoID); }

 private:
  Clip& buildDocument();
  void initFun2() const;
  void requestAdvert(Advert kind, const std::string& unit) const;

  PerLevel<TimerId> tId_;
};

}  // namespace toffle
