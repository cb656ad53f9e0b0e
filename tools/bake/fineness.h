#pragma once

namespace toffle::bake {

// How much of the art's detail a pack keeps.
struct Fineness {
  double pixelsPerUnit = 2;  // At the largest size at which the stage shows a picture.
  float quality = 80;
  int alphaQuality = 100;
  int effort = 5;  // How long the encoder looks for a smaller file, from 0 to 6.
};

}  // namespace toffle::bake
