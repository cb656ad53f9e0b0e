/*
 * Flattens the clip tree into polygons in stage units, listed back to front, and finds the clip
 * under a point by searching from the end. A clip is listed only if it catches input, and its
 * shape then includes that of its visible children. touchBounds uses the same shapes to tell where
 * one clip can be touched.
 */
#include "stage/touch.h"

namespace toffle {
namespace {

using Polygon = std::vector<Point>;

void collectShapes(const Clip& clip, const Matrix& toStage, std::vector<Polygon>& shapes) {
  const auto add = [&](Polygon corners) {
    for (Point& corner : corners) corner = toStage.apply(corner);
    shapes.push_back(std::move(corners));
  };
  const size_t before = shapes.size();
  for (const Layer& layer : clip.symbol().layers) {
    const auto* area = std::get_if<TouchArea>(&layer.content);
    if (area && layer.standsOn(clip.frame())) add(area->corners);
  }
  // Touch areas on this frame replace drawings and children altogether. The list may already hold
  // shapes of other clips, hence the comparison with the earlier size.
  if (shapes.size() > before) return;

  for (const Layer& layer : clip.symbol().layers) {
    const auto* drawing = std::get_if<Drawing>(&layer.content);
    if (!drawing || !layer.standsOn(clip.frame())) continue;
    const Rect& box = drawing->whole.area;
    add({{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}});
  }
  for (const auto& child : clip.children()) {
    if (child->visible) collectShapes(*child, toStage * child->pose.matrix(), shapes);
  }
}

// A clip's touch area, in stage units.
std::vector<Polygon> shapesOf(const Clip& clip, const Matrix& toStage) {
  std::vector<Polygon> shapes;
  collectShapes(clip, toStage, shapes);
  return shapes;
}

bool catchesInput(const Clip& clip) {
  return clip.symbol().blocks || clip.tappable() || clip.handler(Input::Enter) || clip.handler(Input::Leave);
}

}  // namespace

void TouchMap::add(Clip& clip, const Matrix& parentToStage, Rect visible) {
  if (!clip.visible) return;
  const Matrix toStage = parentToStage * clip.pose.matrix();
  // The mask narrows the visible part for this clip and everything below it.
  if (const auto& mask = clip.symbol().mask) visible = visible.intersected(toStage.apply(*mask));
  if (catchesInput(clip)) {
    for (Polygon& corners : shapesOf(clip, toStage)) {
      const Rect box = Rect::around(corners).intersected(visible);
      if (!box.empty()) shapes_.push_back({&clip, box, std::move(corners)});
    }
  }
  // Children come after their parent, so they win where they overlap.
  for (const auto& child : clip.children()) add(*child, toStage, visible);
}

Clip* TouchMap::clipAt(Point point) const {
  for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape) {
    // The box carries the masks, which the corners don't, so both tests are needed.
    if (shape->box.contains(point) && polygonContains(shape->corners, point)) return shape->clip;
  }
  return nullptr;
}

Rect touchBounds(const Clip& clip) {
  Rect box;
  for (const Polygon& corners : shapesOf(clip, clip.toStage())) box = box.united(Rect::around(corners));
  // The shapes know nothing of masks, so those of the clip and all its ancestors are applied here.
  for (const Clip* around = &clip; around; around = around->parent()) {
    if (const auto& mask = around->symbol().mask) box = box.intersected(around->toStage().apply(*mask));
  }
  return box;
}

}  // namespace toffle
