/*
 * Builds the document clip and the services around it, then ties a set-up function to the frame of
 * each page from Play to GameEnd. Showing a page moves the document to its frame, whose script
 * stops the playhead and wires the page anew.
 */
#include "shell/mainclass.h"

#include "shell/links.h"
#include "shell/module_package.h"
#include "shell/pages.h"

namespace toffle {

// Members are built in the header's order: `URLArray` reads `settings`, and `exitDialog` takes
// `music` and `document`.
Mainclass::Mainclass(const Platform& services, Settings chosen, RoomRegistry registry, std::uint64_t seed)
    : platform(services),
      settings(std::move(chosen)),
      URLArray(moduleAddresses(settings.moduleBase)),
      rooms(std::move(registry)),
      random(seed),
      progress(platform.storage, platform.application),
      music(platform.audio, platform.application),
      document(buildDocument()),
      exitDialog(document, music, platform.application) {
  const auto script = [this](Page page, void (*setUp)(Mainclass&)) {
    document.onFrame(static_cast<int>(page), [this, setUp] {
      document.stop();
      setUp(*this);
    });
  };
  script(Page::Play, setUpPlayPage);
  script(Page::Levels, setUpLevelPage);
  script(Page::Game, setUpGamePage);
  script(Page::LevelComplete, setUpLevelCompletePage);
  script(Page::GameEnd, setUpGameEndPage);
  platform.adverts.showBanner(settings.bannerID);
  initFun2();
}

// The scripts hold `this`, so the clip goes before the members that they use.
Mainclass::~Mainclass() { document.remove(); }

Clip& Mainclass::buildDocument() {
  const auto library = std::make_shared<Library>(platform.assets.pack("shell"));
  library->define("PreloaderClass", [this](Clip& clip) { startUpWait(clip, platform.assets); });
  library->define("hhyhhhncopy_1408", [this](Clip& clip) { moreGamesPanel(clip, *this); });
  library->define("rhrtry_1407", [this](Clip& socialButton) {
    wireLink(platform, socialButton, Input::Click, settings.socialPage);
  });
  return platform.stage.root().add(library, "Mainclass");
}

void Mainclass::initFun2() const {
  platform.screen.keepAwake();
  platform.screen.fill();
}

void Mainclass::show(Page page) {
  bgClip = nullptr;
  document.show(static_cast<int>(page));
}

void Mainclass::startClock(int level) {
  // Overwriting the id of a running interval would leave it ticking, and the level would count two
  // seconds for each one.
  stopClock(level);
  tId_[level] = document.child("cont_mc").every(1000, [this, level] { progress.timerFunc(level); });
}

void Mainclass::stopClock(int level) { document.cancel(tId_[level]); }

void Mainclass::scoreFunc(int level) {
  // This save comes before the new score exists, so a first score waits for `keepResult` or a
  // later save. It may also put a stored time back, from which the score is then computed.
  if (level >= kFirstModule && level < kLevelCount) incFunc();
  stopClock(level);
  progress.computeScore(level);
}

void Mainclass::requestAdvert(Advert kind, const std::string& unit) const {
  platform.adverts.isLoaded(kind) ? platform.adverts.show(kind) : platform.adverts.load(kind, unit);
}

}  // namespace toffle
