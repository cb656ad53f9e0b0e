#include "bake/baker.h"

#include <algorithm>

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
      if (layer.frames.empty()) continue;
      if (const auto* sketch = std::get_if<Sketch>(&source.content)) {
        if (!drawings_.contains(sketch)) continue;
        layer.content = drawings_.at(sketch);
      } else if (const auto* child = std::get_if<DraftChild>(&source.content)) {
        for (const int frame : layer.frames) {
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

    const auto [entry, isNew] = indexes_.emplace(symbolKey(symbol), static_cast<int>(pack_.symbols.size()));
    if (isNew) pack_.symbols.push_back(std::move(symbol));
    return entry->second;
  }

 private:
  Placement placementOf(const DraftChild& child, int frameCount) {
    Placement placement{child.name, symbolOf(*child.draft), child.poses};
    if (child.poses.size() > 1) placement.poses.resize(frameCount, child.poses.back());
    return placement;
  }

  void addGlyphs(const Draft& draft, TextField& field) const {
    for (const auto& [letter, source] : draft.glyphs) {
      Glyph& glyph = field.glyphs[letter] = {source.advance};
      if (drawings_.contains(&source.sketch)) glyph.sprite = drawings_.at(&source.sketch).whole;
    }
  }

  const Sources& sources_;
  std::map<const Sketch*, Drawing> drawings_;
  Pack& pack_;
  std::map<Bytes, int> indexes_;
};

}  // namespace

Pack bakeFolder(const std::filesystem::path& folder, const std::filesystem::path& kit,
                const std::filesystem::path& cacheFile, const Fineness& fineness) {
  const Sources sources(folder, kit);
  std::map<std::string, Draft> drafts;
  std::vector<const Sketch*> sketches;
  for (const Element element : sources.exports()) {
    const std::string className = element.attribute("data-class").value();
    if (drafts.contains(className)) sources.fail(element, "doubled class " + className);
    collectSketches(drafts[className] = draftOf(sources, element), sketches);
  }

  Pack pack;
  Assembler assembler(sources, Oven(sources, cacheFile, fineness).bake(sketches, pack), pack);
  for (const auto& [className, draft] : drafts) pack.exports[className] = assembler.symbolOf(draft);
  return pack;
}

}  // namespace toffle::bake
