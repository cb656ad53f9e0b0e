/*
 * Puts one widget on a stage with tiles drawn from generated markup, and lets a test play it.
 * Presses enter as pointer events at the tiles' positions, and the results come back as frame
 * numbers. What the widget asks of its host is written to `log` or `flags`, in the order of
 * asking.
 */
#include "bench.h"

#include <algorithm>

#include "puzzles/widgets.h"
#include "rooms/framework/flags.h"
#include "support/art_fixture.h"

namespace toffle {
namespace {

// Tile k lies at x = 20k and its touch square reaches 5 to each side, so tile 3 answers from 55 to
// 65 and no two squares overlap.
constexpr double kTilePitch = 20;

std::string artFor(const std::string& widgetClass, std::string_view tilePrefix, int tileCount) {
  // With the prefix puz.s the tiles are named s1, s2 and so on inside a clip puz, and Bench::tile
  // still finds them by the whole prefix.
  const bool onBoard = tilePrefix.starts_with("puz.");
  std::string tiles;
  for (int k = 1; k <= tileCount; ++k) {
    tiles += R"(<use href="#tile" data-name=")" + numbered(tilePrefix.substr(onBoard ? 4 : 0), k) +
             R"(" x=")" + std::to_string(k * kTilePitch) + "\"/>";
  }
  if (onBoard)
    tiles =
        R"(<g data-name="puz" data-frames="1">)" + tiles + R"(</g><g data-name="object7" data-frames="2"/>)";
  return R"(<defs><g id="tile" data-length="26"><rect data-touch="" x="-5" y="-5" width="10" height="10"/></g></defs>
            <g data-class="room"><g data-name="other" data-length="9" data-hidden=""/>
            <g data-name="widget" data-class=")" +
         widgetClass + "\">" + tiles + "</g></g>";
}

}  // namespace

Bench::Bench(const std::string& widgetClass, const std::string& tilePrefix, int tileCount,
             std::string_view flagsSet, std::uint64_t seed)
    : tilePrefix_(tilePrefix), tileCount_(tileCount), random_(seed) {
  // Filled before the room is added, so a widget that reads the flags as it starts finds them.
  for (const std::string_view flag : wordsOf(flagsSet)) flags.emplace_back(flag);
  const auto library = libraryOf(artFor(widgetClass, tilePrefix, tileCount));
  defineWidgets(*library, *this);
  room_ = &stage_.root().add(library, "room");
}

void Bench::press(const std::vector<int>& tiles) {
  for (const int k : tiles) {
    stage_.pointerDown({k * kTilePitch, 1});
    stage_.pointerUp({k * kTilePitch, 1});
  }
}

std::vector<int> Bench::frames() const {
  std::vector<int> shown;
  for (int k = 1; k <= tileCount_; ++k) shown.push_back(tile(k).frame());
  return shown;
}

std::vector<int> Bench::lit() const {
  std::vector<int> tiles;
  for (int k = 1; k <= tileCount_; ++k) {
    if (tile(k).frame() > 1) tiles.push_back(k);
  }
  return tiles;
}

// Each word must be among the flags exactly as written; no words at all means true.
bool Bench::holds(std::string_view condition) const {
  const std::vector<std::string_view> needed = wordsOf(condition);
  return std::all_of(needed.begin(), needed.end(), [this](std::string_view flag) {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
  });
}

Clip* Bench::find(std::string_view path) const {
  log.push_back("clip " + std::string(path));
  return path == "symbolframe" ? &room_->child("widget") : &roomClip();
}

}  // namespace toffle
