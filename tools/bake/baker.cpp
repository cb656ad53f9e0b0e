/*
 * Bakes a folder of art into a pack, and cuts a pack in two so that what one class first shows can
 * be read early. `bakeFolder` turns each exported element into a draft, gathers the sketches of
 * all drafts, has the oven bake them together, and lets the assembler build symbols from the
 * results. Sketches are known by their address all the way, so the drafts must stay in place until
 * the last symbol is built. `writeSplitPack` works on a finished pack.
 */
#include "bake/baker.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "bake/draft.h"
#include "bake/oven.h"

namespace toffle::bake {
namespace {

void collectSketches(const Draft& draft, std::vector<const Sketch*>& sketches) {
  for (const DraftLayer& layer : draft.layers) {
    if (const auto* sketch = std::get_if<Sketch>(&layer.content)) sketches.push_back(sketch);
    if (const auto* child = std::get_if<DraftChild>(&layer.content)) collectSketches(*child->draft, sketches);
  }
  for (const auto& [letter, glyph] : draft.glyphs) sketches.push_back(&glyph.sketch);
}

std::vector<int> framesOf(const DraftLayer& layer, int frameCount) {
  std::vector<int> frames;
  for (int frame = 1; frame <= frameCount; ++frame) {
    const auto hasIt = [frame](const FrameSet& set) { return set.contains(frame); };
    // A frame counts only if every set has it: sets of 1 to 3 and 2 to 4 leave frames 2 and 3. A
    // layer with no sets stands on all frames.
    if (std::all_of(layer.frames.begin(), layer.frames.end(), hasIt)) frames.push_back(frame);
  }
  return frames;
}

// Turns drafts into the symbols of a pack, storing equal ones once.
class Assembler {
 public:
  Assembler(const Sources& sources, std::map<const Sketch*, Drawing> drawings, Pack& pack)
      : sources_(sources), drawings_(std::move(drawings)), pack_(pack) {}

  int symbolOf(const Draft& draft) {
    Symbol symbol = draft.symbol;
    std::set<std::pair<std::string, int>> names;
    for (const DraftLayer& source : draft.layers) {
      Layer layer{framesOf(source, symbol.frameCount)};
      // This test has to come before the list is cleared below, where an empty list takes on the
      // meaning of every frame.
      if (layer.frames.empty()) continue;
      if (const auto* sketch = std::get_if<Sketch>(&source.content)) {
        // A sketch for which the oven returned no drawing leaves no layer behind.
        if (!drawings_.contains(sketch)) continue;
        layer.content = drawings_.at(sketch);
      } else if (const auto* child = std::get_if<DraftChild>(&source.content)) {
        for (const int frame : layer.frames) {
          // Two children may share a name as long as they share no frame: a on frame 1 and another
          // a on frame 2 pass, but frames 1-2 and 2 clash on frame 2. Unnamed children are not
          // compared.
          if (child->name.empty() || names.emplace(child->name, frame).second) continue;
          sources_.fail(child->origin, "doubled name " + child->name + " on frame " + std::to_string(frame));
        }
        layer.content = placementOf(*child, symbol.frameCount);
      } else {
        layer.content = std::get<TouchArea>(source.content);
      }
      if (std::ssize(layer.frames) == symbol.frameCount) layer.frames.clear();
      symbol.layers.push_back(std::move(layer));
    }
    if (symbol.field) addGlyphs(draft, *symbol.field);

    // The children were added while the layers were built, so the size read here is the place that
    // this symbol takes if it is new. If an equal one exists, `emplace` changes nothing and its
    // index is returned.
    const auto [entry, isNew] = indexes_.emplace(symbolKey(symbol), static_cast<int>(pack_.symbols.size()));
    if (isNew) pack_.symbols.push_back(std::move(symbol));
    return entry->second;
  }

 private:
  Placement placementOf(const DraftChild& child, int frameCount) {
    Placement placement{child.name, symbolOf(*child.draft), child.poses};
    // A single pose serves all frames. A longer list is brought to one pose per frame by repeating
    // the last: three poses over five frames use the third for frames 4 and 5.
    if (child.poses.size() > 1) placement.poses.resize(frameCount, child.poses.back());
    return placement;
  }

  void addGlyphs(const Draft& draft, TextField& field) const {
    for (const auto& [letter, source] : draft.glyphs) {
      Glyph& glyph = field.glyphs[letter] = {source.advance};
      // A letter without a drawing keeps its advance, so it still takes up room in a line.
      if (drawings_.contains(&source.sketch)) glyph.sprite = drawings_.at(&source.sketch).whole;
    }
  }

  const Sources& sources_;
  std::map<const Sketch*, Drawing> drawings_;
  Pack& pack_;
  std::map<Bytes, int> indexes_;
};

// The pictures that a clip of the symbol can show on the frame, or on any frame without one.
void collectPictures(const Pack& pack, int symbol, std::optional<int> frame, std::set<int>& pictures) {
  const Symbol& shown = pack.symbols.at(symbol);
  for (const Layer& layer : shown.layers) {
    if (frame && !layer.standsOn(*frame)) continue;
    if (const auto* drawing = std::get_if<Drawing>(&layer.content)) {
      pictures.insert(drawing->whole.picture);
      for (const auto& [look, crop] : drawing->crops) pictures.insert(crop.picture);
    } else if (const auto* child = std::get_if<Placement>(&layer.content)) {
      // The frame applies to the outermost clip alone. A child runs on frames of its own, so all
      // of its pictures are needed.
      collectPictures(pack, child->symbol, std::nullopt, pictures);
    }
  }
  if (!shown.field) return;
  for (const auto& [letter, glyph] : shown.field->glyphs) {
    if (glyph.sprite) pictures.insert(glyph.sprite->picture);
  }
}

// Moves to the front the pictures that a clip of the exported class can show on its first frame, and says how
// many they are.
size_t putFirst(Pack& pack, const std::string& className) {
  const auto exported = pack.exports.find(className);
  if (exported == pack.exports.end()) throw std::runtime_error("there is no class " + className);
  std::set<int> first;
  collectPictures(pack, exported->second, 1, first);
  // The set is sorted, so both groups keep their old order. With four pictures of which 1 and 3
  // come first, the order is 1, 3, 0, 2, and `placeOf` maps 0 to 2, 1 to 0, 2 to 3 and 3 to 1.
  std::vector<int> order(first.begin(), first.end());
  for (int picture = 0; std::cmp_less(picture, pack.pictures.size()); ++picture) {
    if (!first.contains(picture)) order.push_back(picture);
  }
  std::vector<int> placeOf(order.size());
  std::vector<Picture> pictures;
  for (const int picture : order) {
    placeOf[picture] = static_cast<int>(pictures.size());
    pictures.push_back(std::move(pack.pictures[picture]));
  }
  pack.pictures = std::move(pictures);
  const auto move = [&](Sprite& sprite) { sprite.picture = placeOf[sprite.picture]; };
  // Every sprite in the pack has to be renumbered exactly once: wholes, crops and glyphs. One that
  // was left out or moved twice would show another picture.
  for (Symbol& symbol : pack.symbols) {
    for (Layer& layer : symbol.layers) {
      if (auto* drawing = std::get_if<Drawing>(&layer.content)) {
        move(drawing->whole);
        for (auto& [look, crop] : drawing->crops) move(crop);
      }
    }
    if (!symbol.field) continue;
    for (auto& [letter, glyph] : symbol.field->glyphs) {
      if (glyph.sprite) move(*glyph.sprite);
    }
  }
  return first.size();
}

}  // namespace

std::pair<Bytes, Bytes> writeSplitPack(Pack pack, const std::string& className) {
  const size_t firstCount = putFirst(pack, className);
  size_t restSize = 0;
  for (size_t picture = firstCount; picture < pack.pictures.size(); ++picture) {
    for (const Bytes& band : pack.pictures[picture].bands) restSize += band.size();
  }
  const Bytes bytes = writePack(pack);
  // The cut is counted back from the end, which relies on `writePack` putting the bands last and
  // in the order of the pictures. If the later pictures have bands of 300 and 200 bytes, the rest
  // is the last 500 bytes.
  const auto cut = bytes.end() - static_cast<ptrdiff_t>(restSize);
  return {Bytes(bytes.begin(), cut), Bytes(cut, bytes.end())};
}

Pack bakeFolder(const std::filesystem::path& folder, const std::filesystem::path& kit,
                const std::filesystem::path& cacheFile, const Fineness& fineness) {
  const Sources sources(folder, kit);
  std::map<std::string, Draft> drafts;
  std::vector<const Sketch*> sketches;
  for (const Element element : sources.exports()) {
    const std::string className = element.attribute("data-class").value();
    // Checked before the next line, whose `drafts[className]` creates the entry.
    if (drafts.contains(className)) sources.fail(element, "doubled class " + className);
    // The sketches are collected from the draft inside the map, not from the temporary. A
    // `std::map` does not move its elements when others are added, so the pointers stay valid.
    collectSketches(drafts[className] = draftOf(sources, element), sketches);
  }

  Pack pack;
  // The oven runs while the arguments are evaluated, so the pictures are in the pack before the
  // first symbol is assembled.
  Assembler assembler(sources, Oven(sources, cacheFile, fineness).bake(sketches, pack), pack);
  for (const auto& [className, draft] : drafts) pack.exports[className] = assembler.symbolOf(draft);
  return pack;
}

}  // namespace toffle::bake
