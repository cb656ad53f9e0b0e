// What the stage hands a platform to draw: pictures, back to front. Equal lists look the same, so a platform
// draws only when the list has changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stage/geometry.h"
#include "stage/pack.h"

namespace toffle {

// A halo: the shape, blurred `quality` times over `blur` stage units, thickened by `strength`.
struct Glow {
  std::uint32_t colour = 0xFFFFFF;
  double blur = 0;
  double strength = 1;
  int quality = 1;

  // The standard deviation of the whole blur, in stage units.
  double spread() const;

  bool operator==(const Glow&) const = default;
};

struct DrawOp {
  const Picture* picture = nullptr;  // Valid until the stage next runs.
  std::uint64_t pictureId = 0;
  Matrix transform;  // From the picture's pixels to stage units.
  double alpha = 1;
  Rect scissor;
  std::optional<Glow> halo;  // If set, the picture's halo is drawn instead of the picture.

  bool operator==(const DrawOp&) const = default;
};

using DrawList = std::vector<DrawOp>;

class Clip;

// Whatever shows of `root` within `screen`.
DrawList drawListOf(const Clip& root, const Rect& screen);
// What `clip` would show of itself within `screen` on `frame`, or if that is zero on the frame that it shows,
// and in the close look `look` unless that is empty. Shown or hidden, it is drawn where it stands now. What
// the frame would build is drawn as it starts, or `widely`: as it may come to be.
DrawList prospectOf(const Clip& clip, int frame, const std::string& look, const Rect& screen,
                    bool widely = false);
// What a clip of `className` from `pack` would show as it starts inside `parent`, where that stands now: on
// its first labelled frame, or if it has none, on the first on which anything of it stands.
DrawList prospectOfNew(const Clip& parent, const Pack& pack, const std::string& className,
                       const Rect& screen);

}  // namespace toffle
