// Pixels in memory, and the few things that are done to whole pictures.
#pragma once

#include <cstdint>
#include <memory>

#include "stage/draw_list.h"

namespace toffle {

// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

class Image {
 public:
  Image() = default;
  // The pixels start undefined: clearing a backdrop takes as long as painting it.
  Image(int width, int height) : width_(width), height_(height), pixels_(new Pixel[size()]) {}

  int width() const { return width_; }
  int height() const { return height_; }
  size_t size() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }
  Pixel* row(int y) { return pixels_.get() + static_cast<ptrdiff_t>(y) * width_; }
  const Pixel* row(int y) const { return pixels_.get() + static_cast<ptrdiff_t>(y) * width_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<Pixel[]> pixels_;
};

// Fills one band's rows of `image`, which has the picture's size. A damaged band comes out clear.
void decodeBand(const Picture& picture, size_t band, Image& image);

Image halved(const Image& image);

// The halo of an image, `haloMargin(spread)` pixels larger on every side. `spread` is in pixels.
Image haloOf(const Image& image, const Glow& glow, int spread);
constexpr int haloMargin(int spread) { return 3 * spread; }

// Scales all four channels by weight / 256.
constexpr Pixel faded(Pixel p, std::uint32_t weight) {
  return (((p & 0xFF00FF) * weight >> 8) & 0xFF00FF) | ((p >> 8 & 0xFF00FF) * weight & 0xFF00FF00);
}

// `weight` / 256 of the way from `from` to `to`.
constexpr Pixel mixed(Pixel from, Pixel to, std::uint32_t weight) {
  const std::uint32_t rest = 256 - weight;
  return ((((from & 0xFF00FF) * rest + (to & 0xFF00FF) * weight) >> 8) & 0xFF00FF) |
         (((from >> 8 & 0xFF00FF) * rest + (to >> 8 & 0xFF00FF) * weight) & 0xFF00FF00);
}

}  // namespace toffle
