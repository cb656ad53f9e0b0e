/*
 * Hands an image's pixels to libpng in one call and turns a failure into an exception with
 * libpng's message.
 */
#include "platform/paint/png.h"

#include <png.h>

#include <stdexcept>

namespace toffle {

void writePng(const Image& image, const std::filesystem::path& path) {
  // On a little-endian machine 0xAARRGGBB lies in memory as B, G, R, A.
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width()),
                .height = static_cast<png_uint_32>(image.height()),
                .format = PNG_FORMAT_BGRA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (png_image_write_to_file(&png, path.c_str(), 0, image.row(0), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + path.string() + ": " + png.message);
  }
}

}  // namespace toffle
