/*
 * Turns compressed bands into pixels and derives smaller and blurred images from them. Bands are
 * decoded one at a time, each into its own rows of a shared image. Pixels are 32 bits with alpha
 * in the top byte, and the decoder writes colours already multiplied by alpha. A halo is made from
 * the alpha alone, blurred and then tinted.
 */
#include "platform/paint/image.h"

#include <webp/decode.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace toffle {
namespace {

// Blurs each row over 2 * radius + 1 values and writes it as a column, so that two calls blur both ways.
std::vector<float> blurredAndTurned(const std::vector<float>& values, int width, int height, int radius) {
  std::vector<float> turned(values.size());
  const float share = 1.0F / static_cast<float>(2 * radius + 1);
  for (int y = 0; y < height; ++y) {
    const float* row = values.data() + static_cast<ptrdiff_t>(y) * width;
    float sum = 0;
    // Keeps a running sum, so the cost does not grow with the radius. Starting at -radius fills
    // the sum before the first value is written, and values past the ends count as 0. With radius
    // 1, the row 0 3 0 becomes 1 1 1.
    for (int x = -radius; x < width; ++x) {
      if (x + radius < width) sum += row[x + radius];
      if (x - radius > 0) sum -= row[x - radius - 1];
      if (x >= 0) turned[static_cast<size_t>(x) * height + y] = sum * share;
    }
  }
  return turned;
}

}  // namespace

void decodeBand(const Picture& picture, size_t band, Image& image) {
  // The decoder writes the bytes blue, green, red, alpha; alpha lands in a pixel's top byte on a
  // little-endian machine alone.
  static_assert(std::endian::native == std::endian::little);
  const int top = static_cast<int>(band) * Picture::kBandHeight;
  // The last band holds just the rows that are left.
  const int rows = std::min(Picture::kBandHeight, image.height() - top);
  const Bytes& bytes = picture.bands[band];

  WebPDecoderConfig config;
  WebPInitDecoderConfig(&config);
  config.output.colorspace = MODE_bgrA;
  // Decodes straight into the image's rows, without a buffer in between.
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(image.row(top));
  config.output.u.RGBA.stride = image.width() * static_cast<int>(sizeof(Pixel));
  config.output.u.RGBA.size = static_cast<size_t>(config.output.u.RGBA.stride) * rows;
  const bool decoded = WebPDecode(bytes.data(), bytes.size(), &config) == VP8_STATUS_OK &&
                       config.input.width == image.width() && config.input.height == rows;
  // A band that fails or has the wrong size is left transparent, not half decoded.
  if (!decoded) std::fill(image.row(top), image.row(top + rows), 0);
}

Image halved(const Image& image) {
  // Odd sizes round up: a width of 5 gives 3, and the last column is mixed with itself because
  // `right` stops at 4.
  Image half((image.width() + 1) / 2, (image.height() + 1) / 2);
  for (int y = 0; y < half.height(); ++y) {
    const Pixel* upper = image.row(2 * y);
    const Pixel* lower = image.row(std::min(2 * y + 1, image.height() - 1));
    for (int x = 0; x < half.width(); ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, image.width() - 1);
      half.row(y)[x] =
          mixed(mixed(upper[left], upper[right], 128), mixed(lower[left], lower[right], 128), 128);
    }
  }
  return half;
}

Image haloOf(const Image& image, const Glow& glow, int spread) {
  // The margin gives the blur room to run past the picture's edges.
  const int margin = haloMargin(spread);
  Image halo(image.width() + 2 * margin, image.height() + 2 * margin);
  std::vector<float> cover(halo.size());
  for (int y = 0; y < image.height(); ++y) {
    float* row = &cover[static_cast<size_t>(y + margin) * halo.width() + margin];
    for (int x = 0; x < image.width(); ++x) row[x] = static_cast<float>(image.row(y)[x] >> 24) / 255;
  }
  // Three box blurs come close to a bell curve.
  for (int pass = 0; pass < 3; ++pass) {
    // The inner call leaves the image on its side, so the outer one takes width and height swapped
    // and turns it back.
    cover = blurredAndTurned(blurredAndTurned(cover, halo.width(), halo.height(), spread), halo.height(),
                             halo.width(), spread);
  }
  std::transform(cover.begin(), cover.end(), halo.row(0), [&](float share) {
    // A strength above 1 thickens the halo until it is solid: a share of 0.25 at strength 2 gives
    // 0.5, or 128 of 256.
    const double density = std::clamp(share * glow.strength, 0.0, 1.0);
    return faded(0xFF000000 | glow.colour, static_cast<std::uint32_t>(256 * density));
  });
  return halo;
}

}  // namespace toffle
