// Lays out every view of a level on contact sheets: each look that a play-through reaches, as it first
// appears and as it last appears, side by side. A look is a page, a view or a zoom, and the panel open in it.
#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <map>

#include "platform/paint/png.h"
#include "support/solutions.h"

namespace toffle {
namespace {

constexpr int kTileWidth = 382;
constexpr int kTileHeight = 220;
constexpr int kColumns = 3;  // A look's first picture, its last, and the next look's first.
// Makes 15 tiles a sheet. As each look takes two, a pair can run over: the eighth look has its
// first picture at the end of one sheet and its last at the start of the next.
constexpr int kRows = 5;

// What tells one look from another.
std::string lookOf(const Player& player) {
  std::string look = numbered("page", static_cast<int>(player.game.page()));
  // Without a background clip the page number alone is the look.
  if (!player.game.bgClip) return look;
  look += " " + player.view();
  for (const Clip* scene : player.clips("baseImage")) {
    if (!scene->shown()) continue;
    // Rounded coarsely so that small movements don't make a new look: scale 2 at (-130, 60) gives
    // "zoom 20@-3,1".
    look += " zoom " + std::to_string(std::lround(scene->pose.scaleX * 10)) + "@" +
            std::to_string(std::lround(scene->pose.x / 50)) + "," +
            std::to_string(std::lround(scene->pose.y / 50));
  }
  for (const Target& target : player.targets()) {
    // Climbs from each target to the nearest shown panel around it, so an open panel is noticed
    // only through a target inside it.
    for (const Clip* clip = target.clip; clip; clip = clip->parent()) {
      const std::string& name = clip->name();
      if (name.starts_with("panel") && name.ends_with("_mc") && clip->shown()) {
        look += " " + name;
        break;
      }
    }
  }
  return look;
}

// Collects pictures through see() during a play-through, then write() lays them out. It keeps at
// most two images for each look, however often the look comes back.
class ContactSheets {
 public:
  void see(Player& player) {
    const std::string look = lookOf(player);
    painter_.paint(player.platform.stage.drawList(), player.platform.stage.screen, kTileWidth, kTileHeight);
    // The first sight of a look fills `first`. Every later one overwrites `last`, so that ends up
    // as the latest.
    auto [entry, isNew] = pictures_.try_emplace(look);
    // The map sorts by text, so the order of appearance is kept separately.
    if (isNew) order_.push_back(look);
    (isNew ? entry->second.first : entry->second.last) = copy(painter_.canvas());
  }

  // Writes `prefix`-1.png and on; says how many looks there were.
  size_t write(const std::string& prefix) const {
    std::vector<const Image*> tiles;
    for (const std::string& look : order_) {
      const Pictures& pictures = pictures_.at(look);
      tiles.push_back(&pictures.first);
      // A look seen only once has an empty `last`. Its first picture is repeated so that each look
      // fills exactly two tiles.
      tiles.push_back(pictures.last.size() ? &pictures.last : &pictures.first);
    }
    const size_t perSheet = kColumns * kRows;
    for (size_t start = 0, sheet = 1; start < tiles.size(); start += perSheet, ++sheet) {
      const size_t count = std::min(perSheet, tiles.size() - start);
      // Rounded up, so the final sheet is only as tall as it needs to be: one left-over tile gives
      // one row, and its empty places keep the grey fill.
      const int rows = static_cast<int>((count + kColumns - 1) / kColumns);
      Image image(kColumns * kTileWidth, rows * kTileHeight);
      std::fill(image.row(0), image.row(0) + image.size(), Pixel{0xFF202020});
      for (size_t i = 0; i < count; ++i) {
        const int x = static_cast<int>(i % kColumns) * kTileWidth;
        const int y = static_cast<int>(i / kColumns) * kTileHeight;
        const Image& tile = *tiles[start + i];
        for (int row = 0; row < kTileHeight; ++row)
          std::copy_n(tile.row(row), kTileWidth, image.row(y + row) + x);
      }
      writePng(image, prefix + numbered("-", static_cast<int>(sheet)) + ".png");
    }
    return order_.size();
  }

 private:
  struct Pictures {
    Image first, last;
  };

  // Takes the pixels out of the painter's canvas, which the next paint draws over. The single copy
  // relies on the rows lying one after another in memory.
  static Image copy(const Image& from) {
    Image to(from.width(), from.height());
    std::copy_n(from.row(0), from.size(), to.row(0));
    return to;
  }

  Painter painter_;
  std::map<std::string, Pictures> pictures_;
  std::vector<std::string> order_;
};

}  // namespace
}  // namespace toffle

int main(int argc, char** argv) try {
  using namespace toffle;
  std::filesystem::path folder = "sheets";
  std::vector<int> levels;
  CLI::App app("Lays out every look of a play-through on contact sheets.", "tofflebrook-sheets");
  app.add_option("folder", folder, "Where the sheets go")->required();
  app.add_option("levels", levels, "The levels to play; all without one")->check(CLI::Range(1, kLevelCount));
  CLI11_PARSE(app, argc, argv);
  // Naming no levels means all of them.
  if (levels.empty())
    for (int level = 1; level <= kLevelCount; ++level) levels.push_back(level);

  std::filesystem::create_directories(folder);
  for (const int level : levels) {
    // Both are new for each level, so looks are counted per level and the same look in two levels
    // appears on the sheets of both.
    Player player;
    ContactSheets sheets;
    // Set before the level starts so that no tap is missed. It records the state that each tap is
    // about to change, and it refers to both locals, so it must not run after this pass of the
    // loop.
    player.beforeTap = [&](const Target&) { sheets.see(player); };
    player.startLevel(level);
    solve(level, player);
    // No tap follows the final state, so the hook never sees it and it is recorded here.
    sheets.see(player);
    const size_t looks = sheets.write((folder / numbered("level", level)).string());
    std::cout << "level " << level << ": " << looks << " looks\n";
  }
  // Reached only if every level was solved and written. An exception ends the run with 1, but the
  // sheets of earlier levels are already on disk.
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
