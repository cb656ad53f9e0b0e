/*
 * Wraps SVG markup in a styled document, has librsvg draw it through Cairo into a pixel buffer and
 * packs the result as WebP bands. inkOf measures where markup draws. render takes a box in output
 * pixels, draws it, trims the clear margin, unmultiplies the colours in place and encodes strip by
 * strip. Both build their document with load, so measuring and drawing see the same outlines and
 * typeface, while advanceOf asks Cairo directly for the width of a letter.
 */
#include "bake/render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <array>
#include <memory>

#include "bake/shapes.h"

namespace toffle::bake {
namespace {

// Shared by the drawn documents and advanceOf, so that measured advances fit the letters that are
// drawn.
constexpr const char* kTypeface = "Quicksand";

// The deleter is a lambda without captures, so it needs no stored function pointer.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, decltype([](T* object) { destroy(object); })>;
using Svg = Owned<RsvgHandle, g_object_unref>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Cairo = Owned<cairo_t, cairo_destroy>;

// Takes over the error and frees it. The message is copied first, because its text goes with the
// error. Null means success.
void check(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// Every drawing starts from the house style: round plum outlines and bold lettering.
Svg load(const std::string& markup, const Matrix& transform, const RsvgRectangle& size) {
  // The markup inherits the group's outline and font unless it sets its own. Visible overflow
  // keeps ink outside the declared size, such as that at negative coordinates, from being clipped
  // by the root.
  const std::string document =
      R"(<svg xmlns="http://www.w3.org/2000/svg" overflow="visible" width=")" + std::to_string(size.width) +
      R"(" height=")" + std::to_string(size.height) +
      R"("><g stroke="#4a2340" stroke-width="2.2" stroke-linejoin="round" stroke-linecap="round" )" +
      R"(font-weight="bold" font-family=")" + kTypeface + R"(" transform=")" + transformText(transform) +
      R"(">)" + markup + "</g></svg>";
  GError* error = nullptr;
  Svg svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
  // A failed load leaves the handle null, which unique_ptr skips while the exception passes.
  check(error);
  return svg;
}

// A view of a Cairo surface's memory that owns nothing, so the surface must outlive it. Each pixel
// is one word with its alpha in the top eight bits, and rows follow one another without padding.
struct Pixels {
  std::uint32_t* data;
  int width;
  int height;

  // Widened before multiplying, so that large pictures do not overflow an int. row(height) is the
  // end of the pixels, where unmultiply stops.
  std::uint32_t* row(int y) const { return data + static_cast<ptrdiff_t>(y) * width; }
};

// The box around what is not clear, with a clear rim that keeps turned edges smooth.
Rect trimmed(const Pixels& pixels) {
  Rect box;
  const auto inked = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
  for (int y = 0; y < pixels.height; ++y) {
    const std::span row(pixels.row(y), static_cast<size_t>(pixels.width));
    // With ink at columns 3 to 5 of ten, left is 3 and right is 6, one past the last. On a clear
    // row left is the width and right is 0, which united has to take as nothing.
    const auto left = std::find_if(row.begin(), row.end(), inked) - row.begin();
    const auto right = row.rend() - std::find_if(row.rbegin(), row.rend(), inked);
    box = box.united(Rect::between(static_cast<double>(left), y, static_cast<double>(right), y + 1));
  }
  if (box.empty()) return {};
  // Ink that touches the edge of the surface gets no rim there, since no pixels lie beyond it.
  return box.grown(1).intersected(Rect::between(0, 0, pixels.width, pixels.height));
}

// Cairo multiplies colours by their alpha, and WebP does not.
void unmultiply(const Pixels& pixels) {
  for (std::uint32_t* pixel = pixels.row(0); pixel != pixels.row(pixels.height); ++pixel) {
    const std::uint32_t alpha = *pixel >> 24;
    // Zero would divide by zero, and a full alpha changes nothing.
    if (alpha == 0 || alpha == 255) continue;
    const auto channel = [&](int shift) {
      // Adding half the alpha rounds to the nearest value: 64 at alpha 128 becomes (16320 + 64) /
      // 128 = 128. The cap keeps a channel from spilling into its neighbour.
      return std::min(255U, ((*pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    *pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

// The stride counts pixels, not bytes. It is the width of the whole surface, as the encoded part
// is a window into it.
Bytes encode(const std::uint32_t* first, int width, int height, int stride, const Fineness& fineness) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) throw std::runtime_error("libwebp is too old");
  config.quality = fineness.quality;
  config.alpha_quality = fineness.alphaQuality;
  config.method = fineness.effort;
  config.sns_strength = 80;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.width = width;
  picture.height = height;
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  // On a little-endian machine a Cairo word lies in memory as blue, green, red, alpha, hence the
  // BGRA import.
  const bool encoded =
      WebPPictureImportBGRA(&picture, reinterpret_cast<const std::uint8_t*>(first), stride * 4) &&
      WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  // Owned before the check below, so that output left by a failed encoding is freed too.
  const Owned<std::uint8_t, WebPFree> bytes(writer.mem);
  if (!encoded) throw std::runtime_error("a picture cannot be encoded");
  return {writer.mem, writer.mem + writer.size};
}

}  // namespace

Rect inkOf(const std::string& markup) {
  // Measured large, because Cairo rounds and some clips are drawn very small.
  constexpr double kZoom = 8;
  const RsvgRectangle viewport{0, 0, 1000, 1000};
  RsvgRectangle ink{};
  GError* error = nullptr;
  // The handle is a temporary that lives until this call returns. The null id asks for the whole
  // document.
  rsvg_handle_get_geometry_for_layer(load(markup, Matrix::scaling(kZoom, kZoom), viewport).get(), nullptr,
                                     &viewport, &ink, nullptr, &error);
  check(error);
  // Back to the markup's units: ink at 80 with a width of 16 becomes 10 with a width of 2.
  const Rect box = Matrix::scaling(1 / kZoom, 1 / kZoom).apply(Rect{ink.x, ink.y, ink.width, ink.height});
  // Returned before the margin is added, so that markup without ink keeps an empty box.
  if (box.empty()) return {};
  // The measure leaves out the blur of filters and the outlines of letters.
  const bool spills =
      markup.find("filter=") != std::string::npos || markup.find("<text") != std::string::npos;
  return box.grown(spills ? 16 : 1);
}

std::optional<Rendering> render(const std::string& markup, Point scale, const Rect& box,
                                const Fineness& fineness) {
  if (std::max(box.width, box.height) > Picture::kLargestSide)
    throw std::runtime_error("a drawing is too large");
  const auto width = static_cast<int>(box.width);
  const auto height = static_cast<int>(box.height);
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const RsvgRectangle viewport{0, 0, box.width, box.height};
  // Scaling comes first, then the shift. At scale 2 with box.x at 30, a point at 20 lands on pixel
  // column 40 - 30 = 10.
  const Svg svg =
      load(markup, Matrix::translation(-box.x, -box.y) * Matrix::scaling(scale.x, scale.y), viewport);
  GError* error = nullptr;
  rsvg_handle_render_document(svg.get(), Cairo(cairo_create(surface.get())).get(), &viewport, &error);
  check(error);
  // Cairo must finish pending drawing before its memory is read directly.
  cairo_surface_flush(surface.get());

  const Pixels pixels{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())), width,
                      height};
  const Rect kept = trimmed(pixels);
  if (kept.empty()) return std::nullopt;
  // Changes the surface's own memory, which Cairo does not draw on again. Alpha stays as it was,
  // so the trimmed box still holds.
  unmultiply(pixels);
  Picture picture{.width = static_cast<int>(kept.width), .height = static_cast<int>(kept.height)};
  std::string everything;
  for (int top = 0; top < picture.height; top += Picture::kBandHeight) {
    // The last band takes what is left: if kBandHeight were 256, 600 rows would give bands of 256,
    // 256 and 88.
    const Bytes& band = picture.bands.emplace_back(
        encode(pixels.row(static_cast<int>(kept.y) + top) + static_cast<int>(kept.x), picture.width,
               std::min(Picture::kBandHeight, picture.height - top), width, fineness));
    everything.append(band.begin(), band.end());
  }
  // Only the encoded bytes count, so drawings that encode alike share an id wherever they lie.
  picture.id = hashOf(everything);
  return Rendering{std::move(picture), {box.x + kept.x, box.y + kept.y, kept.width, kept.height}};
}

// Measures at a size of 1000 and scales down, so that rounding hardly matters: an advance of 612
// becomes 12.24 at size 20. The letter must be ASCII, as Cairo reads UTF-8 and gets a single byte.
double advanceOf(char letter, double fontSize) {
  constexpr double kMeasuredSize = 1000;
  // Nothing is drawn here, but a Cairo context needs a surface.
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  const Cairo cairo(cairo_create(surface.get()));
  cairo_select_font_face(cairo.get(), kTypeface, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo.get(), kMeasuredSize);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo.get(), std::string(1, letter).c_str(), &extents);
  return extents.x_advance * fontSize / kMeasuredSize;
}

// The standard promises equal values for equal bytes only within one run of a program.
std::uint64_t hashOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

}  // namespace toffle::bake
