#include <cmath>

#include "shell/pages.h"

namespace toffle {
namespace {

// Counts up to the loaded percentage, one point a frame, so the page is seen even when loading is instant.
class PreloaderClass {
 public:
  PreloaderClass(Clip& clip, const Assets& assets)
      : clip_(clip), assets_(assets), counting_(clip.every(kFrameTime, [this] { count(); })) {}

 private:
  void count() {
    const long txtPerct = std::lround(assets_.loadedShare() * 100);
    if (txtPerct > loadedval_) ++loadedval_;
    // 99.5% rounds to 100, but a room cannot start from most of its pack.
    if (loadedval_ < 100 || assets_.loadedShare() < 1) return;
    clip_.cancel(counting_);
    clip_.after(1000, [this] { clip_.parent()->play(2); });
  }

  Clip& clip_;
  const Assets& assets_;
  TimerId counting_;
  int loadedval_ = 0;
};

}  // namespace

void startUpWait(Clip& preloader, const Assets& assets) {
  preloader.attach<PreloaderClass>(preloader, assets);
}

}  // namespace toffle
