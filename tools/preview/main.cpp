// Shows the art of a pack in any state, with no game code behind it. See docs/art-format.md.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "platform/paint/painter.h"
#include "platform/paint/png.h"
#include "platform/system/files.h"
#include "stage/stage.h"
#include "stage/touch.h"

namespace toffle {
namespace {

// Pixels between neighbouring pictures. There is no gap along the outer edge, which is why the
// sheet's size takes one off again.
constexpr int kGap = 6;
// In stage units, not sheet pixels: areas are measured against it before they are scaled to the
// sheet, so the verdict doesn't change with --width.
constexpr double kFingerSize = 72;

// Reads "X,Y": stod stops at the comma, so the first call sees only X. Text that doesn't start
// with a number throws, and main reports it.
Point pointOf(const std::string& text) {
  return {std::stod(text), std::stod(text.substr(text.find(',') + 1))};
}

// Depth first, with the clip itself tested before its children, so the first match in child order
// wins. Null if the class is nowhere in the tree.
Clip* findClass(Clip& clip, const std::string& className) {
  if (clip.symbol().className == className) return &clip;
  for (const auto& child : clip.children()) {
    if (Clip* found = findClass(*child, className)) return found;
  }
  return nullptr;
}

// A path that resolves from the top clip wins over a class of the same name. If neither matches,
// the text still goes to child() as a path.
Clip& clipCalled(Clip& top, const std::string& pathOrClass) {
  Clip* ofThatClass = top.find(pathOrClass) ? nullptr : findClass(top, pathOrClass);
  return ofThatClass ? *ofThatClass : top.child(pathOrClass);
}

// One word of a shot: LABEL, +PATH, -PATH, PATH=FRAME, PATH@X,Y, PATH*SCALE, PATH:TEXT or
// PATH>HOTSPOT*FACTOR.
void obey(const std::string& word, Clip& top) {
  // Splits at the first mark only, so the value may hold more of them: "a:b=c" sets the text of a
  // to "b=c". A leading sign is dealt with before this matters, and all that follows it is the
  // path.
  const size_t at = word.find_first_of("=@*:>");
  if (word[0] == '+' || word[0] == '-') {
    clipCalled(top, word.substr(1)).visible = word[0] == '+';
    return;
  }
  if (at == std::string::npos) return top.show(word);
  // A word that starts with its mark acts on the top clip, so "=5" shows its frame 5.
  Clip& clip = at == 0 ? top : clipCalled(top, word.substr(0, at));
  const std::string value = word.substr(at + 1);
  if (word[at] == '=') clip.show(std::stoi(value));
  if (word[at] == '@') clip.moveTo(pointOf(value));
  if (word[at] == '*') clip.pose.scaleX = clip.pose.scaleY = std::stod(value);
  if (word[at] == ':') clip.text = value;
  // Places the clip so that the hotspot lands in the middle of the stage. With a centre x of 500,
  // a hotspot at 300 and factor 2, x becomes 500 - 600 = -100, and -100 + 2 * 300 is 500 again.
  // The hotspot is looked up from the top clip, not from the one being moved. The factor is
  // required: without "*" the second substr starts past the end and throws.
  if (word[at] == '>') {
    clip.look = value.substr(0, value.find('*'));
    const double factor = std::stod(value.substr(clip.look.size() + 1));
    const Point spot = top.child(clip.look).position();
    clip.pose = {kStageArea.centre().x - factor * spot.x, kStageArea.centre().y - factor * spot.y, factor,
                 factor};
  }
}

// Outlines the touch area of every named clip that has no named clips in it: green, or red if it is small.
void outlineTouchAreas(const Clip& clip, Image& sheet, const Matrix& toSheet) {
  // Leaves out the whole subtree, so nothing inside a hidden clip is outlined.
  if (!clip.visible) return;
  for (const auto& child : clip.children()) outlineTouchAreas(*child, sheet, toSheet);
  const auto named = [](const auto& child) { return !child->name().empty(); };
  // Parts off the stage can't be touched, so they don't count towards the size. The cut also keeps
  // the outline within this picture's cell.
  const Rect area = touchBounds(clip).intersected(kStageArea);
  if (clip.name().empty() || area.empty() ||
      std::any_of(clip.children().begin(), clip.children().end(), named))
    return;
  // The half unit forgives rounding in the art: a shorter side of 71.6 still passes, 71.4 is red.
  const Pixel colour = std::min(area.width, area.height) < kFingerSize - 0.5 ? 0xFFFF0000 : 0xFF00C000;
  const Rect box = toSheet.apply(area);
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
      // Tests pixel centres against the box shrunk by 2, which leaves a frame two pixels wide and
      // the picture inside it untouched.
      if (!box.grown(-2).contains({x + 0.5, y + 0.5})) sheet.row(y)[x] = colour;
    }
  }
}

double megapixelsOf(const DrawList& list) {
  // Keyed by picture, so one that is drawn many times counts once.
  std::map<std::uint64_t, double> pixels;
  for (const DrawOp& op : list) pixels[op.pictureId] = 1.0 * op.picture->width * op.picture->height;
  double sum = 0;
  for (const auto& [id, count] : pixels) sum += count;
  // Rounds to one decimal: 1,260,000 pixels give 12.6, then 13, then 1.3.
  return std::round(sum / 1e5) / 10;
}

struct Options {
  std::string pack;
  std::string className;
  std::string output;
  // Holds one entry by default, so a run without shots still draws one picture and the column
  // count in preview can't drop to zero.
  std::vector<std::string> shots{""};
  int width = 1147;
  int columns = 2;
  bool touch = false;
};

// Draws the shots one by one with a shared library and painter, copies each into its cell, and
// writes the sheet at the end. If a shot throws, no sheet is written.
void preview(const Options& options) {
  const auto library = std::make_shared<Library>(std::make_shared<Pack>(readPack(readFile(options.pack))));
  const int count = static_cast<int>(options.shots.size());
  const int columns = std::min(options.columns, count);
  const int width = options.width;
  const auto height = static_cast<int>(std::lround(width * kStageArea.height / kStageArea.width));
  // The row count is rounded up: 5 shots in 2 columns make (5 + 1) / 2 = 3 rows. At the default
  // width the sheet is 2 * 1153 - 6 = 2300 pixels wide.
  Image sheet(columns * (width + kGap) - kGap, (count + columns - 1) / columns * (height + kGap) - kGap);
  std::fill_n(sheet.row(0), sheet.size(), 0xFF000000);

  Painter painter;
  for (int i = 0; i < count; ++i) {
    // A new stage for each shot, so no state carries over from the one before.
    Stage stage;
    Clip& top = stage.root().add(library, options.className);
    std::istringstream words(options.shots[i]);
    // Words take effect from left to right, each on the state the earlier ones left. They are
    // split at white space, so a text set with ":" can't contain any.
    for (std::string word; words >> word;) obey(word, top);

    const DrawList list = stage.drawList();
    painter.paint(list, kStageArea, width, height);
    const int left = i % columns * (width + kGap);
    const int upper = i / columns * (height + kGap);
    for (int y = 0; y < height; ++y) std::copy_n(painter.canvas().row(y), width, sheet.row(upper + y) + left);
    const Rect cell = Rect::between(left, upper, left + width, upper + height);
    // Must follow the copy, which would otherwise paint over the outlines.
    if (options.touch) outlineTouchAreas(top, sheet, Matrix::fitting(kStageArea, cell));
    std::cout << megapixelsOf(list) << " megapixels: " << options.shots[i] << '\n';
  }
  writePng(sheet, options.output);
}

}  // namespace
}  // namespace toffle

int main(int argc, char** argv) try {
  toffle::Options options;
  CLI::App app("Draws states of a baked clip on one sheet.", "tofflebrook-preview");
  app.add_option("pack", options.pack)->required();
  app.add_option("class", options.className, "The exported class to build")->required();
  app.add_option("sheet", options.output, "The PNG to write")->required();
  app.add_option("shots", options.shots, "For each picture, the words that set its state");
  app.add_option("--width", options.width, "The width of one picture")->check(CLI::Range(64, 4096));
  app.add_option("--columns", options.columns)->check(CLI::Range(1, 16));
  app.add_flag("--touch", options.touch, "Outline the touch areas");
  CLI11_PARSE(app, argc, argv);
  toffle::preview(options);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
