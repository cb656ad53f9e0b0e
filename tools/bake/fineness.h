#pragma once

namespace toffle::bake {

// How much of the art's detail a pack keeps.
struct Fineness {
  double pixelsPerUnit = 2;  // At the largest size at which the stage shows a picture.
  float quality = 80;
  int alphaQuality = 100;
};

}  // namespace toffle::bake
