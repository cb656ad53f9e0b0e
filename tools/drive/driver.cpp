/*
 * Finds clips by their dotted paths, works out where a finger can reach them and plays input into
 * the headless platform. A tap by path runs through target(), targets() and pointReaching() to a
 * point, which touch() then presses and releases. touch(), wait(), back() and setForeground() each
 * add a line to script_ before they act, in the words that the protocol reads back; lookups and
 * shots add none.
 */
#include "drive/driver.h"

#include <algorithm>
#include <charconv>

#include "app/rooms.h"
#include "platform/paint/png.h"
#include "stage/touch.h"

namespace toffle {
namespace {

// Climbs from the clip to the root while using up the path from its end. The clip itself must bear
// the last name, but ancestors that do not fit are passed over: "a.c" finds the c in a.b.c, since
// b is skipped and a completes the path.
bool matches(const Clip& clip, std::string_view path) {
  const Clip* candidate = &clip;
  for (bool last = true; candidate; candidate = candidate->parent(), last = false) {
    // Without a dot this is npos, and npos + 1 wraps round to 0, so the comparison below takes all
    // that is left of the path.
    const size_t dot = path.rfind('.');
    if (!candidate->name().empty() && candidate->name() == path.substr(dot + 1)) {
      if (dot == std::string_view::npos) return true;
      path = path.substr(0, dot);
    } else if (last) {
      return false;
    }
  }
  return false;
}

// Parents come before their children. The pointers are borrowed from the tree and last no longer
// than the clips do.
void collect(const Clip& clip, const std::function<bool(const Clip&)>& wanted,
             std::vector<const Clip*>& found) {
  if (wanted(clip)) found.push_back(&clip);
  for (const auto& child : clip.children()) collect(*child, wanted, found);
}

// Tries the middle first, then ever finer grids, for a clip may show only in part.
std::optional<Point> pointReaching(const Clip& clip, const Rect& bounds, const TouchMap& map) {
  for (const int cells : {1, 4, 13}) {
    for (int i = 0; i < cells * cells; ++i) {
      const int column = i % cells;
      const int row = i / cells;
      // The centre of a cell: with one cell the middle of the bounds, with four across the points
      // at 1/8, 3/8, 5/8 and 7/8. At most 1 + 16 + 169 points are tried.
      const Point point{bounds.x + bounds.width * (column + 0.5) / cells,
                        bounds.y + bounds.height * (row + 0.5) / cells};
      if (map.clipAt(point) == &clip) return point;
    }
  }
  return std::nullopt;
}

// The shortest text that reads back as the same number.
std::string exactly(double value) {
  // The shortest form of a double needs at most 24 characters, so 32 always suffice. to_chars
  // writes no terminator, hence the string is built from its end pointer.
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

}  // namespace

// Clips without a name add neither text nor dot: an unnamed clip between a and c still gives
// "a.c".
std::string pathOf(const Clip& clip) {
  const std::string outer = clip.parent() ? pathOf(*clip.parent()) : "";
  return outer + (outer.empty() || clip.name().empty() ? "" : ".") + clip.name();
}

// Members are built in the order of their declaration, so the scratch folder exists before the
// platform uses it, and the game, declared last, is destroyed first.
Driver::Driver(const Options& options)
    : dataFolder_(options.dataFolder.empty() ? scratch_.path() : options.dataFolder),
      platform(dataFolder_),
      game(platform.services(), options.settings, builtInRooms(), options.seed) {}

std::vector<const Clip*> Driver::clips(const std::string& path) const {
  std::vector<const Clip*> found;
  collect(
      platform.stage.root(), [&](const Clip& clip) { return matches(clip, path); }, found);
  return found;
}

std::vector<Target> Driver::targets(const std::string& path) const {
  std::vector<const Clip*> candidates;
  const auto wanted = [&](const Clip& clip) {
    return clip.tappable() && clip.shown() && (path.empty() || matches(clip, path));
  };
  collect(platform.stage.root(), wanted, candidates);
  const TouchMap map(platform.stage.root(), platform.stage.screen);
  std::vector<Target> found;
  for (const Clip* clip : candidates) {
    const Rect bounds = touchBounds(*clip).intersected(platform.stage.screen);
    if (bounds.empty()) continue;
    if (const auto point = pointReaching(*clip, bounds, map))
      found.push_back({clip, pathOf(*clip), *point, bounds});
  }
  return found;
}

// Throws unless exactly one target matches. tap() asks here first, so a path that fails is neither
// touched nor recorded.
Target Driver::target(const std::string& path) const {
  std::vector<Target> found = targets(path);
  if (found.empty()) throw DriveError("no target matches " + path);
  if (found.size() > 1) throw DriveError(path + " matches both " + found[0].path + " and " + found[1].path);
  return found.front();
}

void Driver::touch(Point point) {
  script_.push_back("touch " + exactly(point.x) + " " + exactly(point.y));
  platform.stage.pointerDown(point);
  platform.stage.pointerUp(point);
}

void Driver::wait(Millis time) {
  script_.push_back("wait " + exactly(time));
  platform.stage.advanceTo(platform.stage.now() + time);
}

void Driver::back() {
  script_.emplace_back("back");
  platform.backKey.emit();
}

void Driver::setForeground(bool active) {
  script_.emplace_back(active ? "activate" : "deactivate");
  (active ? platform.activated : platform.deactivated).emit();
}

void Driver::shot(const std::filesystem::path& file, int width, int height) {
  painter_.paint(platform.stage.drawList(), platform.stage.screen, width, height);
  writePng(painter_.canvas(), file);
}

}  // namespace toffle
