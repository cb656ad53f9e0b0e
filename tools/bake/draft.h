// A draft is a clip as the SVG describes it, before anything is rendered: still markup between child clips.
#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "bake/sources.h"
#include "bake/values.h"
#include "stage/pack.h"

namespace toffle::bake {

// The sharp crop that one close look needs of a sketch.
struct LookAt {
  std::string name;
  double factor = 1;
  Rect area;  // In the clip's units.
};

// Consecutive still elements, which become one picture.
struct Sketch {
  Element origin;
  std::string markup;  // In the clip's units.
  Point scale;         // The most stage units that one of the clip's units ever takes up.
  std::optional<Rect> crop;
  std::vector<LookAt> looks;
  bool moves = false;
};

struct Draft;

struct DraftChild {
  Element origin;
  std::string name;
  std::unique_ptr<Draft> draft;
  std::vector<Pose> poses;  // The last one holds for all later frames.
};

struct DraftLayer {
  std::vector<FrameSet> frames;  // It stands on the frames that all of these have.
  std::variant<Sketch, TouchArea, DraftChild> content;
};

struct DraftGlyph {
  double advance = 0;
  Sketch sketch;
};

struct Draft {
  Symbol symbol;  // All but its layers and glyphs.
  std::vector<DraftLayer> layers;
  std::map<std::string, DraftGlyph> glyphs;
};

// Reads an exported element and everything that it uses.
Draft draftOf(const Sources& sources, Element exported);

}  // namespace toffle::bake
