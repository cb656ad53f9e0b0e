#pragma once

namespace toffle::bake {

// How much of the art's detail a pack keeps.
struct Fineness {
  double pixelsPerUnit = 2;  // At the largest size at which the stage shows a picture.
  float quality = 80;
  int alphaQuality = 100;
};

// About half the size, for packs that a phone has to download.
inline constexpr Fineness kCompact{.pixelsPerUnit = 1.6, .quality = 55, .alphaQuality = 80};

}  // namespace toffle::bake
