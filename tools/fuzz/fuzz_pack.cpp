// Whatever the pack reader accepts must be safe to build, step, draw and touch.
#include <algorithm>

#include "stage/stage.h"

namespace {

using namespace toffle;

void exercise(const std::shared_ptr<const Pack>& pack) {
  const auto library = std::make_shared<Library>(pack);
  for (const auto& [className, symbol] : pack->exports) {
    Stage stage;
    Clip& clip = stage.root().add(library, className);
    for (const int frame : {1, std::min(2, clip.frameCount()), clip.frameCount()}) {
      clip.show(frame);
      stage.advanceTo(stage.now() + kFrameTime);
      stage.drawList();
      stage.pointerDown(kStageArea.centre());
      clip.bounds();
    }
  }
}

void tryPack(std::span<const std::uint8_t> bytes) {
  try {
    exercise(std::make_shared<Pack>(readPack(bytes)));
  } catch (const PackError&) {
    // Refusing is the reader's job.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  tryPack({data, size});
  return 0;
}
