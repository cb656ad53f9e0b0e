#include "stage/touch.h"

#include <array>

namespace toffle {
namespace {

using ShapeVisitor = std::function<void(std::span<const Point> corners, const Matrix& toStage)>;

void visitTouchShapes(const Clip& clip, const Matrix& toStage, const ShapeVisitor& visit) {
  bool drawnByHand = false;
  for (const Layer& layer : clip.symbol().layers) {
    const auto* area = std::get_if<TouchArea>(&layer.content);
    if (!area || !layer.standsOn(clip.frame())) continue;
    visit(area->corners, toStage);
    drawnByHand = true;
  }
  if (drawnByHand) return;

  for (const Layer& layer : clip.symbol().layers) {
    const auto* drawing = std::get_if<Drawing>(&layer.content);
    if (!drawing || !layer.standsOn(clip.frame())) continue;
    const Rect& box = drawing->whole.area;
    visit(
        std::array<Point, 4>{
            {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}},
        toStage);
  }
  for (const auto& child : clip.children()) {
    if (child->visible) visitTouchShapes(*child, toStage * child->pose.matrix(), visit);
  }
}

bool touches(const Clip& clip, const Matrix& toStage, Point point) {
  bool touched = false;
  visitTouchShapes(clip, toStage, [&](std::span<const Point> corners, const Matrix& transform) {
    const auto fromStage = transform.inverse();
    touched = touched || (fromStage && polygonContains(corners, fromStage->apply(point)));
  });
  return touched;
}

bool catchesInput(const Clip& clip) {
  return clip.symbol().blocks || clip.tappable() || clip.handler(Input::Enter) || clip.handler(Input::Leave);
}

Clip* clipAt(Clip& clip, const Matrix& parentToStage, Point point) {
  if (!clip.visible) return nullptr;
  const Matrix toStage = parentToStage * clip.pose.matrix();
  if (clip.symbol().mask && !toStage.apply(*clip.symbol().mask).contains(point)) return nullptr;
  for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
    if (Clip* found = clipAt(**child, toStage, point)) return found;
  }
  return catchesInput(clip) && touches(clip, toStage, point) ? &clip : nullptr;
}

}  // namespace

Clip* clipAt(Clip& root, Point point) { return clipAt(root, Matrix{}, point); }

Rect touchBounds(const Clip& clip) {
  Rect box;
  visitTouchShapes(clip, clip.toStage(), [&](std::span<const Point> corners, const Matrix& toStage) {
    box = box.united(toStage.apply(Rect::around(corners)));
  });
  for (const Clip* around = &clip; around; around = around->parent()) {
    if (around->symbol().mask) box = box.intersected(around->toStage().apply(*around->symbol().mask));
  }
  return box;
}

}  // namespace toffle
