// Points, rectangles and 2D transforms, in stage units.
#pragma once

#include <optional>
#include <span>

namespace toffle {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }
  static Rect around(std::span<const Point> points);

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return !(width > 0 && height > 0); }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  Rect grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
  Rect intersected(const Rect& other) const;
  Rect united(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kStageArea{0, 0, 1147, 659};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix rotation(double degrees);
  // Stretches `from` onto `to`.
  static Matrix fitting(const Rect& from, const Rect& to);

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around the transformed rectangle.
  Rect apply(const Rect& r) const;
  // Nothing for a transform that flattens the plane.
  std::optional<Matrix> inverse() const;
  // How much the x axis and the y axis are stretched.
  Point stretch() const;
  bool upright() const { return b == 0 && c == 0; }

  // `inner` is applied first.
  Matrix operator*(const Matrix& inner) const;
  bool operator==(const Matrix&) const = default;
};

// How a clip stands in its parent: scaled, slanted, turned clockwise by degrees, then moved.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  double slant = 0;
  double alpha = 1;

  static Pose of(const Matrix& m, double alpha = 1);
  Matrix matrix() const;

  bool operator==(const Pose&) const = default;
};

bool polygonContains(std::span<const Point> corners, Point p);

}  // namespace toffle
