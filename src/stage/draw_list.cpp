#include "stage/draw_list.h"

#include <algorithm>
#include <cmath>

#include "stage/clip.h"

namespace toffle {
namespace {

// What a clip takes over from the clips around it.
struct Pen {
  Matrix transform;
  double alpha = 1;
  Rect scissor;
  const std::string* look = nullptr;
  std::optional<Glow> halo;
};

void drawSprite(const Pack& pack, const Sprite& sprite, const Pen& pen, DrawList& list) {
  const double reach = pen.halo ? 3 * pen.halo->spread() : 0;
  if (pen.transform.apply(sprite.area).grown(reach).intersected(pen.scissor).empty()) return;
  const Picture& picture = pack.pictures[sprite.picture];
  const Rect pixels{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
  list.push_back({&picture, picture.id, pen.transform * Matrix::fitting(pixels, sprite.area), pen.alpha,
                  pen.scissor, pen.halo});
}

// In a close look the sharp crop is let into the whole picture. The two never overlap, or whatever is
// translucent in them would show twice as dense.
void drawDrawing(const Pack& pack, const Drawing& drawing, const Pen& pen, DrawList& list) {
  const auto crop = pen.look ? drawing.crops.find(*pen.look) : drawing.crops.end();
  if (crop == drawing.crops.end()) return drawSprite(pack, drawing.whole, pen, list);
  if (pen.halo || !pen.transform.upright()) return drawSprite(pack, crop->second, pen, list);

  const Rect hole = pen.transform.apply(crop->second.hole);
  const Rect& all = pen.scissor;
  const auto drawWithin = [&](const Sprite& sprite, const Rect& area) {
    Pen narrowed = pen;
    narrowed.scissor = area.intersected(all);
    drawSprite(pack, sprite, narrowed, list);
  };
  drawWithin(drawing.whole, Rect::between(all.x, all.y, all.right(), hole.y));
  drawWithin(drawing.whole, Rect::between(all.x, hole.y, hole.x, hole.bottom()));
  drawWithin(drawing.whole, Rect::between(hole.right(), hole.y, all.right(), hole.bottom()));
  drawWithin(drawing.whole, Rect::between(all.x, hole.bottom(), all.right(), all.bottom()));
  drawWithin(crop->second, hole);
}

void drawContents(const Clip& clip, const Pen& pen, DrawList& list);

// The pen inside a clip that stands in `pose`.
Pen within(Pen pen, const Pose& pose, const Symbol& symbol) {
  pen.transform = pen.transform * pose.matrix();
  pen.alpha *= std::fmin(pose.alpha, 1);
  if (symbol.mask) pen.scissor = pen.scissor.intersected(pen.transform.apply(*symbol.mask));
  return pen;
}

Pen within(const Pen& outside, const Clip& clip) {
  Pen pen = within(outside, clip.pose, clip.symbol());
  if (!clip.look.empty()) pen.look = &clip.look;
  return pen;
}

// The pen that draws the inside of the clips around `clip`, whether they are visible or not.
Pen around(const Clip& clip, const Rect& screen) {
  return clip.parent() ? within(around(*clip.parent(), screen), *clip.parent()) : Pen{.scissor = screen};
}

void drawClip(const Clip& clip, Pen pen, DrawList& list) {
  if (!clip.visible || clip.pose.alpha <= 0) return;
  pen = within(pen, clip);
  if (clip.glow && !pen.halo) {
    Pen glowing = pen;
    glowing.halo = clip.glow;
    drawContents(clip, glowing, list);
  }
  drawContents(clip, pen, list);
}

void drawContents(const Clip& clip, const Pen& pen, DrawList& list) {
  const Pack& pack = clip.library().pack();
  const std::vector<Layer>& layers = clip.symbol().layers;
  // The children are in the order of their layers, and those added by code come last.
  auto child = clip.children().begin();
  for (const Layer& layer : layers) {
    if (child != clip.children().end() && (*child)->layer() == &layer) {
      drawClip(**child++, pen, list);
    } else if (const auto* drawing = std::get_if<Drawing>(&layer.content)) {
      if (layer.standsOn(clip.frame())) drawDrawing(pack, *drawing, pen, list);
    }
  }
  for (const Sprite& glyph : clip.lettering()) drawSprite(pack, glyph, pen, list);
  for (; child != clip.children().end(); ++child) drawClip(**child, pen, list);
}

// A symbol that no clip stands for yet: as it starts, or on all its frames and unmasked, since the scripts
// that build it may show any frame and move anything into view.
void drawSymbol(const Pack& pack, const Symbol& symbol, const Pose& pose, const Pen& outside, bool widely,
                DrawList& list) {
  if (symbol.hidden) return;
  Pen pen = within(outside, pose, symbol);
  if (widely) pen.scissor = outside.scissor;
  for (const Layer& layer : symbol.layers) {
    if (!widely && !layer.standsOn(1)) continue;
    if (const auto* drawing = std::get_if<Drawing>(&layer.content)) drawDrawing(pack, *drawing, pen, list);
    if (const auto* placement = std::get_if<Placement>(&layer.content))
      drawSymbol(pack, pack.symbols[placement->symbol], placement->poses.front(), pen, widely, list);
  }
}

// The clip on another of its frames: what stands on both is drawn as it is, and what would be built is drawn
// from its symbol.
void drawFrame(const Clip& clip, int frame, const Pen& pen, bool widely, DrawList& list) {
  const Pack& pack = clip.library().pack();
  auto child = clip.children().begin();
  for (const Layer& layer : clip.symbol().layers) {
    const bool built = child != clip.children().end() && (*child)->layer() == &layer;
    const Clip* kept = built ? (child++)->get() : nullptr;
    if (!layer.standsOn(frame)) continue;
    if (kept) {
      drawClip(*kept, pen, list);
    } else if (const auto* drawing = std::get_if<Drawing>(&layer.content)) {
      drawDrawing(pack, *drawing, pen, list);
    } else if (const auto* placement = std::get_if<Placement>(&layer.content)) {
      drawSymbol(pack, pack.symbols[placement->symbol], placement->poseOn(frame), pen, widely, list);
    }
  }
  for (; child != clip.children().end(); ++child) drawClip(**child, pen, list);
}

}  // namespace

double Glow::spread() const { return std::sqrt(quality * blur * blur / 12); }

DrawList drawListOf(const Clip& root, const Rect& screen) {
  DrawList list;
  drawClip(root, {.scissor = screen}, list);
  return list;
}

DrawList prospectOf(const Clip& clip, int frame, const std::string& look, const Rect& screen, bool widely) {
  DrawList list;
  Pen pen = within(around(clip, screen), clip);
  if (!look.empty()) pen.look = &look;
  frame == 0 ? drawContents(clip, pen, list) : drawFrame(clip, frame, pen, widely, list);
  return list;
}

DrawList prospectOfNew(const Clip& parent, const Pack& pack, const std::string& className,
                       const Rect& screen) {
  DrawList list;
  const auto exported = pack.exports.find(className);
  if (exported == pack.exports.end()) return list;
  const Symbol& symbol = pack.symbols[exported->second];
  // A clip whose frames are views rests first on the first of them, and one that has none moves on at once
  // from frames that show nothing.
  int frame = 0;
  for (const auto& [label, labelled] : symbol.labels) {
    if (frame == 0 || labelled < frame) frame = labelled;
  }
  const auto standsOn = [&symbol](int on) {
    return std::any_of(symbol.layers.begin(), symbol.layers.end(),
                       [on](const Layer& layer) { return layer.standsOn(on); });
  };
  if (frame == 0) {
    frame = 1;
    while (frame < symbol.frameCount && !standsOn(frame)) ++frame;
  }
  const Pen pen = within(within(around(parent, screen), parent), Pose{}, symbol);
  for (const Layer& layer : symbol.layers) {
    if (!layer.standsOn(frame)) continue;
    if (const auto* drawing = std::get_if<Drawing>(&layer.content)) {
      drawDrawing(pack, *drawing, pen, list);
    } else if (const auto* placement = std::get_if<Placement>(&layer.content)) {
      drawSymbol(pack, pack.symbols[placement->symbol], placement->poseOn(frame), pen, false, list);
    }
  }
  return list;
}

}  // namespace toffle
