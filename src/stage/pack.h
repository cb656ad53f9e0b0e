// A pack is baked art: the layouts of clips and the pictures they show. The baker writes packs and the
// stage builds clips from them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "stage/geometry.h"

namespace toffle {

using Bytes = std::vector<std::uint8_t>;

// Pixels, cut into WebP bands so that several cores can decode one picture.
struct Picture {
  static constexpr int kBandHeight = 192;
  static constexpr int kLargestSide = 16000;

  std::uint64_t id = 0;  // Equal pixels have equal ids, in every pack.
  int width = 0;
  int height = 0;
  std::vector<Bytes> bands;  // None while the picture has yet to arrive.

  bool arrived() const { return !bands.empty(); }
};

// A picture stretched over an area of a clip.
struct Sprite {
  int picture = 0;
  Rect area;
};

// A sharper picture of as much of a drawing as one close look shows.
struct Crop : Sprite {
  Rect hole;  // Where it stands in for the whole picture.
};

struct Drawing {
  Sprite whole;
  std::map<std::string, Crop> crops;  // By the name of the close look.
};

struct TouchArea {
  std::vector<Point> corners;
};

// A child clip.
struct Placement {
  std::string name;
  int symbol = 0;
  // One pose, or one for each frame of the parent.
  std::vector<Pose> poses;

  const Pose& poseOn(int frame) const { return poses.size() > 1 ? poses[frame - 1] : poses.front(); }
};

struct Layer {
  std::vector<int> frames;  // Ascending. Empty means every frame.
  std::variant<Drawing, TouchArea, Placement> content;

  bool standsOn(int frame) const;
};

struct Glyph {
  double advance = 0;
  std::optional<Sprite> sprite;  // A space has none.
};

// One line of text on the baseline through the clip's origin.
struct TextField {
  std::string text;
  double anchor = 0;  // The share of the line that lies left of the origin.
  std::map<std::string, Glyph> glyphs;
};

// The layout that any number of clips can be built from.
struct Symbol {
  std::string className;
  int frameCount = 1;
  std::map<std::string, int> labels;
  std::vector<Layer> layers;  // Back to front.
  std::optional<Rect> mask;
  std::optional<TextField> field;
  bool hidden = false;
  bool blocks = false;
  bool loops = false;
};

struct Pack {
  std::vector<Picture> pictures;
  std::vector<Symbol> symbols;  // A symbol places only symbols that come before it.
  std::map<std::string, int> exports;
  std::string script;               // Only level modules have one.
  std::vector<size_t> bandsToCome;  // The sizes of the bands of the pictures that have yet to arrive.
};

class PackError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

Bytes writePack(const Pack& pack);
// Throws PackError unless the bytes are a pack that is safe to build clips from.
Pack readPack(std::span<const std::uint8_t> bytes);
// A pack can also arrive in two parts, cut between two pictures. The first part is read as a pack whose
// later pictures have yet to arrive, and the rest brings them.
Pack readPackHead(std::span<const std::uint8_t> bytes);
void readPackRest(Pack& pack, std::span<const std::uint8_t> bytes);
// Equal symbols give equal keys.
Bytes symbolKey(const Symbol& symbol);

}  // namespace toffle
