/*
 * Does the arithmetic for boxes, transforms and poses. A box goes through a matrix by its four
 * corners and comes back as the upright box around them, so it may grow when turned. Pose::of()
 * and Pose::matrix() must agree on the order of scale, slant, turn and move, or a pose would
 * change on its way through a matrix.
 */
#include "stage/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace toffle {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

}  // namespace

Rect Rect::around(std::span<const Point> points) {
  if (points.empty()) return {};
  Point low = points.front();
  Point high = low;
  for (const Point p : points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return between(low.x, low.y, high.x, high.y);
}

Rect Rect::intersected(const Rect& other) const {
  const Rect shared = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                              std::min(bottom(), other.bottom()));
  // Boxes that lie apart give a negative size here: 0 to 10 and 20 to 30 give a width of -10. All
  // such results become the same empty box, so they compare equal.
  return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
  // An empty box is left out, or a default one at the origin would stretch the result to (0, 0).
  if (empty()) return other;
  if (other.empty()) return *this;
  return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                 std::max(bottom(), other.bottom()));
}

Matrix Matrix::rotation(double degrees) {
  const double sine = std::sin(degrees * kRadiansPerDegree);
  const double cosine = std::cos(degrees * kRadiansPerDegree);
  return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::fitting(const Rect& from, const Rect& to) {
  // Read from right to left: `from` goes to the origin, is scaled, then goes to `to`. Neither side
  // of `from` may be zero, as both are divided by.
  return translation(to.x, to.y) * scaling(to.width / from.width, to.height / from.height) *
         translation(-from.x, -from.y);
}

Rect Matrix::apply(const Rect& r) const {
  const std::array corners{apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}),
                           apply(Point{r.x, r.bottom()}), apply(Point{r.right(), r.bottom()})};
  return Rect::around(corners);
}

std::optional<Matrix> Matrix::inverse() const {
  const double det = a * d - b * c;
  if (!std::isfinite(det) || std::abs(det) < 1e-12) return std::nullopt;
  return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Point Matrix::stretch() const { return {std::hypot(a, b), std::hypot(c, d)}; }

Matrix Matrix::operator*(const Matrix& inner) const {
  // The inner offset passes through the whole outer transform. Moving by 10 after doubling takes x
  // = 3 to 16, doubling after moving takes it to 26.
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Pose Pose::of(const Matrix& m, double alpha) {
  // A mirrored but unturned matrix keeps its negative scale here. The way below would read a = -1
  // as a turn of 180 degrees.
  if (m.upright()) return {.x = m.tx, .y = m.ty, .scaleX = m.a, .scaleY = m.d, .alpha = alpha};
  const double rotation = std::atan2(m.b, m.a) / kRadiansPerDegree;
  const Matrix unturned = Matrix::rotation(-rotation) * m;
  // matrix() multiplies the slant by scaleY, so it is divided out here: c = 0.5 with d = 2 gives
  // 0.25.
  return {m.tx, m.ty, unturned.a, unturned.d, rotation, unturned.d == 0 ? 0 : unturned.c / unturned.d, alpha};
}

Matrix Pose::matrix() const {
  if (rotation == 0) return {scaleX, 0, slant * scaleY, scaleY, x, y};
  return Matrix::translation(x, y) * Matrix::rotation(rotation) * Matrix{scaleX, 0, slant * scaleY, scaleY};
}

bool polygonContains(std::span<const Point> corners, Point p) {
  bool inside = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Point from = corners[i];
    const Point to = corners[(i + 1) % corners.size()];
    // Counts the edges to the right of the point; an odd number means inside. Comparing with > at
    // both ends counts a shared corner once and leaves out level edges, so the division is never
    // by zero.
    if ((from.y > p.y) != (to.y > p.y) && p.x < from.x + (to.x - from.x) * (p.y - from.y) / (to.y - from.y)) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace toffle
