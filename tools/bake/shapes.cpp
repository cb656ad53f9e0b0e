/*
 * Reads the attributes of a single SVG element and turns them into matrices, a viewport or the
 * corners of a touch area. In the matrix products the right-hand factor acts on a point first.
 * Numbers are read by the strict parsers for attribute values, so malformed text ends in an
 * exception, while absent numbers take a default. The last two functions go the other way and
 * write markup and matrices as text.
 */
#include "bake/shapes.h"

#include <sstream>

#include "bake/values.h"

namespace toffle::bake {
namespace {

// The default stands in only for an absent attribute. One that is present but empty is rejected.
double number(Element element, const char* name, double otherwise = 0) {
  const auto attribute = element.attribute(name);
  return attribute ? parseNumber(attribute.value()) : otherwise;
}

Matrix offsetOf(Element element) { return Matrix::translation(number(element, "x"), number(element, "y")); }

std::vector<Point> cornersOf(Element shape) {
  const std::string_view kind = shape.name();
  std::vector<Point> corners;
  if (kind == "rect") {
    const Rect r{number(shape, "x"), number(shape, "y"), number(shape, "width"), number(shape, "height")};
    corners = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
  } else if (kind == "circle" || kind == "ellipse") {
    // A circle has only r, which then serves as both radii.
    const double radius = number(shape, "r");
    const Matrix outline = Matrix::translation(number(shape, "cx"), number(shape, "cy")) *
                           Matrix::scaling(number(shape, "rx", radius), number(shape, "ry", radius));
    // Twelve points on the curve, 30 degrees apart. For a circle of radius 10 at cx 50 the first
    // has x = 60. Between the points the straight edges run slightly inside the curve.
    for (int degrees = 0; degrees < 360; degrees += 30) {
      corners.push_back((outline * Matrix::rotation(degrees)).apply(Point{1, 0}));
    }
  } else if (kind == "polygon") {
    const std::vector<double> n = parseNumbers(shape.attribute("points").value());
    // Takes the numbers in pairs, so "1,2 3,4 5" gives two corners.
    for (size_t i = 0; i + 1 < n.size(); i += 2) corners.push_back({n[i], n[i + 1]});
  }
  // Other kinds of element leave the list empty and end here too.
  if (Rect::around(corners).empty()) {
    throw std::invalid_argument("a touch area is a rect, circle, ellipse or polygon of some size");
  }
  return corners;
}

}  // namespace

Matrix placementOf(Element element) {
  const std::string_view kind = element.name();
  const Matrix transform = parseTransform(element.attribute("transform").value());
  if (kind == "use") return transform * offsetOf(element);
  if (kind != "svg") return transform;

  // A camera never distorts: the viewBox's width decides the scale, and its height may be rough.
  const Rect box = parseRect(element.attribute("viewBox").value());
  const Rect port = viewportOf(element);
  // The centres of viewBox and port coincide. A viewBox of "0 0 400 300" in a port 800 wide gives
  // a scale of 2. parseRect has ruled out a width of zero.
  const double scale = port.width / box.width;
  return Matrix::translation(port.centre().x, port.centre().y) * Matrix::scaling(scale, scale) *
         Matrix::translation(-box.centre().x, -box.centre().y);
}

Matrix textOriginOf(Element element) {
  return std::string_view(element.name()) == "text" ? offsetOf(element) : Matrix{};
}

Rect viewportOf(Element camera) {
  return {number(camera, "x"), number(camera, "y"), number(camera, "width", kStageArea.width),
          number(camera, "height", kStageArea.height)};
}

TouchArea touchAreaOf(Element shape, const Matrix& toClip) {
  TouchArea area{cornersOf(shape)};
  for (Point& corner : area.corners) corner = toClip.apply(corner);
  return area;
}

std::string bareMarkupOf(Element element) {
  // The attributes are removed from a copy, so the source tree stays whole. The scratch document
  // owns the copy and must live until it is printed.
  pugi::xml_document scratch;
  Element copy = scratch.append_copy(element);
  for (const char* name : {"id", "transform", "opacity", "clip-path", "mask", "filter"})
    copy.remove_attribute(name);
  return markupOf(copy);
}

std::string transformText(const Matrix& m) {
  std::ostringstream text;
  // The default of six digits would shift large drawings visibly once coordinates are multiplied.
  text.precision(9);
  text << "matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' ' << m.tx << ' ' << m.ty << ')';
  return text.str();
}

}  // namespace toffle::bake
