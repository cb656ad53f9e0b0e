/*
 * Turns a draw list into pixels on canvas_, repainting one rectangle that covers what changed.
 * paint picks a level for each op, has the cache prepare them, works each op out as a Blit,
 * compares the list with the one painted last, and splits the damaged rows among threads. Blits
 * point into the cache, so they hold good only until its next prepare. prepareAhead and unready go
 * by the canvas and screen of the last paint.
 */
#include "platform/paint/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/paint/parallel.h"

namespace toffle {
namespace {

constexpr Pixel kBackground = 0xFF4A2340;
constexpr int kRowsPerTask = 32;
constexpr int kSmallestLevel = 4;

// A draw op worked out for one canvas.
struct Blit {
  const Image* image = nullptr;
  Matrix toImage;  // From the canvas's pixels to the image's.
  Rect area;       // Whole pixels of the canvas.
  std::uint32_t alpha = 256;
};

// Rounds edges, not sizes, so rectangles that share an edge still share it: 0.4 to 1.6 becomes 0
// to 2, and a neighbour from 1.6 starts at 2.
Rect snapped(const Rect& r) {
  return Rect::between(std::round(r.x), std::round(r.y), std::round(r.right()), std::round(r.bottom()));
}

Rect extentOf(const Image& image) {
  return {0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())};
}

// Sampling four pixels is smooth down to half size. Below that, a halved picture takes over.
int levelFor(const Matrix& transform) {
  const Point stretch = transform.stretch();
  // For a stretch of 0.2: 0.2 and 0.4 are below 0.48, 0.8 is not, so the level is 2. The larger
  // axis decides, so a picture squeezed one way keeps its detail the other way.
  int level = 0;
  while (level < kSmallestLevel && std::max(stretch.x, stretch.y) * (1 << level) < 0.48) ++level;
  return level;
}

Blit blitFor(const DrawOp& op, const Matrix& toCanvas, int level, ImageCache& cache) {
  Matrix transform = toCanvas * op.transform;
  const Image* image = &cache.image(op.pictureId, level);
  const Rect whole{0, 0, static_cast<double>(op.picture->width), static_cast<double>(op.picture->height)};
  transform = transform * Matrix::fitting(extentOf(*image), whole);
  if (op.halo) {
    // The size of one pixel of this level in the op's target units: a spread of 12 at stretch 1
    // and level 1 gives 12 / 2 = 6 pixels, kept within 1 to 40. The halo is then shifted back by
    // its margin, here 18, so that it surrounds the picture.
    const double unitsPerPixel = op.transform.stretch().y * (1 << level);
    const int spread = static_cast<int>(std::fmax(1, std::fmin(op.halo->spread() / unitsPerPixel, 40)));
    image = &cache.halo(op.pictureId, level, *op.halo, spread);
    transform = transform * Matrix::translation(-haloMargin(spread), -haloMargin(spread));
  }
  // A transform squashed flat has no inverse; the empty blit draws nothing.
  const auto toImage = transform.inverse();
  if (!toImage) return {};
  const Rect area =
      snapped(transform.apply(extentOf(*image))).intersected(snapped(toCanvas.apply(op.scissor)));
  // Full alpha is 256, not 255, so that weight / 256 leaves a pixel unchanged.
  return {image, *toImage, area, static_cast<std::uint32_t>(std::lround(op.alpha * 256))};
}

// Narrows [left, right) to the pixels x for which start + x * step lies between 0 and limit.
void narrow(double start, double step, double limit, double& left, double& right) {
  if (step == 0) {
    if (start < 0 || start > limit) right = left;
    return;
  }
  // With start -1, step 0.5 and limit 2 the crossings are 2 and 6, giving [2, 7), since `right` is
  // exclusive. A negative step swaps the crossings, hence fmin and fmax.
  const double atZero = -start / step;
  const double atLimit = (limit - start) / step;
  left = std::fmax(left, std::ceil(std::fmin(atZero, atLimit)));
  right = std::fmin(right, std::floor(std::fmax(atZero, atLimit)) + 1);
}

void blitRow(const Blit& blit, int y, double left, double right, Pixel* out) {
  const Image& image = *blit.image;
  const Matrix& m = blit.toImage;
  const Point start = m.apply(Point{0.5, y + 0.5});
  narrow(start.x, m.a, image.width(), left, right);
  narrow(start.y, m.b, image.height(), left, right);
  if (!(left < right)) return;

  // Positions in the image are fixed point with 16 bits of fraction, measured between pixel centres.
  const auto fixed = [](double value) { return std::llround(std::clamp(value, -1e9, 1e9) * 65536); };
  // A position of 2.75 becomes 2.25: column 2, with a weight of 64 / 256 for column 3.
  std::int64_t u = fixed(start.x + left * m.a - 0.5);
  std::int64_t v = fixed(start.y + left * m.b - 0.5);
  const std::int64_t stepU = fixed(m.a);
  const std::int64_t stepV = fixed(m.b);
  const int lastColumn = image.width() - 1;
  const int lastRow = image.height() - 1;
  for (Pixel *at = out + static_cast<int>(left), *end = out + static_cast<int>(right); at < end;
       ++at, u += stepU, v += stepV) {
    // Beyond the first or last pixel centre the edge pixel is repeated, instead of reading past
    // the image.
    const auto atU = static_cast<int>(std::clamp<std::int64_t>(u, 0, lastColumn << 16));
    const auto atV = static_cast<int>(std::clamp<std::int64_t>(v, 0, lastRow << 16));
    const Pixel* upper = image.row(atV >> 16) + (atU >> 16);
    const Pixel* lower = (atV >> 16) < lastRow ? upper + image.width() : upper;
    const int next = (atU >> 16) < lastColumn ? 1 : 0;
    if ((upper[0] | upper[next] | lower[0] | lower[next]) == 0) continue;
    const std::uint32_t across = atU >> 8 & 255;
    Pixel pixel =
        mixed(mixed(upper[0], upper[next], across), mixed(lower[0], lower[next], across), atV >> 8 & 255);
    // Colour is premultiplied, so laying one pixel over another is a sum: alpha 0x80 lets 128 /
    // 256 of the canvas through.
    if (blit.alpha < 256) pixel = faded(pixel, blit.alpha);
    *at = pixel >= 0xFF000000 ? pixel : pixel + faded(*at, 256 - (pixel >> 24));
  }
}

// Later blits cover earlier ones. Writes stay inside `rows`, so tasks with separate rows can share
// the canvas.
void paintRows(const std::vector<Blit>& blits, const Rect& rows, Image& canvas) {
  for (int y = static_cast<int>(rows.y); y < rows.bottom(); ++y) {
    std::fill_n(canvas.row(y) + static_cast<int>(rows.x), static_cast<int>(rows.width), kBackground);
  }
  for (const Blit& blit : blits) {
    const Rect part = blit.area.intersected(rows);
    for (int y = static_cast<int>(part.y); y < part.bottom(); ++y) {
      blitRow(blit, y, part.x, part.right(), canvas.row(y));
    }
  }
}

}  // namespace

void Painter::prepareAhead(const DrawList& prospects) {
  if (canvas_.size() == 0) return;
  const Matrix toCanvas = Matrix::fitting(screen_, extentOf(canvas_));
  std::vector<ImageCache::Wish> wishes;
  for (const DrawOp& op : prospects) wishes.push_back({op.picture, levelFor(toCanvas * op.transform)});
  cache_.prepareAhead(wishes);
}

std::vector<DrawOp> Painter::unready(const DrawList& list) const {
  const Matrix toCanvas = Matrix::fitting(screen_, extentOf(canvas_));
  std::vector<DrawOp> missing;
  for (const DrawOp& op : list) {
    // Asks for the exact level: a finer one would still have to be halved, so it counts as
    // missing.
    if (!cache_.holds(op.pictureId, levelFor(toCanvas * op.transform))) missing.push_back(op);
  }
  return missing;
}

bool Painter::paint(const DrawList& list, const Rect& screen, int width, int height, bool moving) {
  const bool sameCanvas = canvas_.width() == width && canvas_.height() == height && screen == screen_;
  const bool wasSoft = std::find(paintedSoft_.begin(), paintedSoft_.end(), true) != paintedSoft_.end();
  if (sameCanvas && list == painted_ && (moving || !wasSoft)) return false;
  if (!sameCanvas) canvas_ = Image(width, height);
  const Rect whole = extentOf(canvas_);

  const Matrix toCanvas = Matrix::fitting(screen, whole);
  std::vector<ImageCache::Wish> wishes;
  for (const DrawOp& op : list) wishes.push_back({op.picture, levelFor(toCanvas * op.transform)});
  // One call prepares all pictures before any blit points at an image, because prepare may drop
  // images.
  const std::vector<int> levels = cache_.prepare(wishes, moving);
  std::vector<Blit> blits;
  std::vector<Rect> areas;
  std::vector<bool> soft;
  for (size_t i = 0; i < list.size(); ++i) {
    areas.push_back(blits.emplace_back(blitFor(list[i], toCanvas, levels[i], cache_)).area);
    soft.push_back(levels[i] != wishes[i].level);
  }

  // What the two lists have in common at their start and at their end has not changed.
  size_t first = 0;
  // From A B C D to A X D, first is 1, oldEnd 3 and newEnd 2: B and C damage their old areas, X
  // its new one.
  size_t oldEnd = painted_.size();
  size_t newEnd = list.size();
  while (first < std::min(oldEnd, newEnd) && painted_[first] == list[first]) ++first;
  while (first < std::min(oldEnd, newEnd) && painted_[oldEnd - 1] == list[newEnd - 1]) --oldEnd, --newEnd;
  // A new canvas has undefined pixels, so all of it must be painted.
  Rect damage = sameCanvas ? Rect{} : whole;
  for (size_t i = first; i < oldEnd; ++i) damage = damage.united(paintedAreas_[i]);
  for (size_t i = first; i < newEnd; ++i) damage = damage.united(areas[i]);
  // What was drawn from a coarser level while it moved is drawn again as it should be.
  for (size_t i = 0; i < paintedSoft_.size(); ++i) {
    if (paintedSoft_[i]) damage = damage.united(paintedAreas_[i]);
  }
  damage = damage.intersected(whole);

  // Damage 100 rows high makes 4 tasks, the last cut to 4 rows. No damage makes none.
  parallelFor(static_cast<size_t>(std::ceil(damage.height / kRowsPerTask)), [&](size_t task) {
    const Rect rows{damage.x, damage.y + static_cast<double>(task * kRowsPerTask), damage.width,
                    kRowsPerTask};
    paintRows(blits, rows.intersected(damage), canvas_);
  });
  screen_ = screen;
  painted_ = list;
  paintedAreas_ = std::move(areas);
  paintedSoft_ = std::move(soft);
  return true;
}

}  // namespace toffle
