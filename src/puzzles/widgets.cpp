#include "puzzles/widgets.h"

#include <span>

#include "puzzles/dial_lock.h"
#include "puzzles/flower_grid.h"
#include "puzzles/group_board.h"
#include "puzzles/pairs_board.h"
#include "puzzles/sequence_lock.h"
#include "puzzles/swap_board.h"

namespace toffle {
namespace {

using Light = SequenceLockRules::Light;
using Start = DialLockRules::Start;

// How a widget is made, and the flags that it reads and sets.
struct Builder {
  std::function<Widget&(Clip&, PuzzleHost&)> build;
  std::string flags;
};

struct WidgetClass {
  const char* name;
  Millis setUpDelay;
  Builder builder;
};

template <class Family, class... Rules>
Builder family(std::string flags, Rules... rules) {
  return {[=](Clip& clip, PuzzleHost& host) -> Widget& { return clip.attach<Family>(clip, host, rules...); },
          std::move(flags)};
}

template <class Board>
Builder board() {
  return family<Board>(Board::kSolved);
}

Builder dials(const DialLockRules& rules) { return family<DialLock>(flagsOf(rules), rules); }
Builder sequence(const SequenceLockRules& rules) { return family<SequenceLock>(flagsOf(rules), rules); }
Builder swaps(const SwapBoardRules& rules) { return family<SwapBoard>(flagsOf(rules), rules); }

// The locks of the zoom rooms ask for their advert at once and open a clip of the scene a moment later.
Success opens(const char* flag, const std::string& sceneClip, int removal = 0) {
  return {.delay = 300,
          .sets = flag,
          .removal = removal,
          .shows = {"baseImage." + sceneClip, 2},
          .advert = AdvertTime::AtOnce};
}

Success starts(const char* flag, const std::string& sceneClip, Millis delay) {
  return {.delay = delay, .sets = flag, .plays = {"baseImage." + sceneClip, 2}, .advert = AdvertTime::AtOnce};
}

// Built when first asked for rather than as the program starts, which on the web would hold up the first
// frame. A digit dial's frame f shows the digit f - 1, and a letter dial's the f-th letter.
// clang-format off
std::span<const WidgetClass> widgetClasses() {
  static const WidgetClass kWidgets[] = {
    // Level 2: arrows, the ticket's number, the growing sweets, the pinwheels and the pairs.
    {"puzzleb1", 300, dials({.dials = "z", .states = {1, 4}, .target = {1, 2, 3, 3, 3, 4, 1, 3}, .guard = "ph8",
        .success = {.delay = 300, .sets = "openarrow", .removal = 1, .shows = {"candypuz", 2}}})},
    {"puzzleb2", 300, dials({.dials = "z", .states = {1, 10}, .target = {6, 3, 8, 2}, .guard = "k17 k18 k19 k20",
        .success = {.delay = 300, .sets = "opennumber", .removal = 2, .view = "s4"}})},
    {"puzzleb4", 100, sequence({.presses = {1, 1, 1, 1, 1, 1, 1, 1},
        .success = {.sets = "opencolors", .view = "s9"}})},
    {"rotatepuz", 100, sequence({.presses = {1, 1, 1}, .light = Light::Spin,
        .success = {.delay = 500, .sets = "openrotatepuz", .view = "bg1"}})},
    {"buzzeb3", 100, board<PairsBoard>()},

    // Level 3: the four kinds of sweet, the clock face and the row of sweets.
    {"buzzlec1", 100, board<GroupBoard>()},
    {"buzzlec2", 0, swaps({.tiles = "s", .target = {4, 1, 5, 6, 2, 3}, .guard = "ph7", .spins = true,
        .success = {.sets = "openrotswap", .removal = 3, .view = "bg1"}})},
    {"swap", 0, swaps({.tiles = "z", .target = {6, 5, 3, 2, 4, 1}, .guard = "n10",
        .success = {.sets = "openswap", .removal = 1, .shows = {"toys", 2}}})},

    // Level 4: the ice creams and the merry-go-round.
    {"puzzled1", 100, sequence({.presses = {1, 1, 1, 1, 1, 1}, .stepGuards = {{6, "ph9"}}, .finishGuard = "ph8",
        .success = {.sets = "ph22", .removal = 2, .shows = {"escapeway", 2}}})},
    {"swap1", 0, swaps({.tiles = "s", .target = {1, 2, 3, 4, 5, 6, 7, 8, 9},
        .success = {.sets = "openswap", .view = "s5"}})},

    // Level 5: icings, the gingerbread house, biscuit shapes, the flower grid and the code that it reveals.
    {"puzzlee1", 300, dials({.dials = "z", .states = {1, 4}, .target = {2, 2, 4, 3, 1, 4}, .guard = "ph3",
        .success = {.delay = 300, .sets = "opencolor", .removal = 1, .view = "s2"}})},
    {"puzzlee2", 0, dials({.dials = "z", .states = {1, 4}, .start = Start::Shuffled,
        .target = {1, 1, 1, 1, 1, 1, 1, 1, 1}, .guard = "ph13",
        .success = {.delay = 300, .sets = "openhouse", .view = "s2"}})},
    {"puzzlee3", 300, dials({.dials = "z", .states = {1, 5}, .target = {2, 1, 3, 4, 1},
        .guard = "k14 k15 k16 k17 k18",
        .success = {.delay = 300, .sets = "openshape", .removal = 2, .view = "s5"}})},
    {"puzzlee4", 0, board<FlowerGrid>()},
    {"puzzlee5", 0, dials({.dials = "z", .states = {3, 6}, .start = Start::FirstState, .targetIsRoomCode = true,
        .guard = "opensymbol", .success = {.delay = 300, .sets = "openchocky", .view = "s12"}})},

    // Level 6: sweets, YUMMY, 3487, the card's symbols and the bells.
    {"canpu1", 100, dials({.dials = "s", .states = {1, 4}, .target = {2, 1, 4, 3}, .guard = "cl1",
        .success = opens("open1", "cup1.cu1")})},
    {"canpu2", 100, dials({.dials = "s", .states = {1, 26}, .target = {25, 21, 13, 13, 25}, .guard = "cl2",
        .success = opens("open2", "cup1.cu2")})},
    {"canpu3", 100, dials({.dials = "s", .states = {1, 10}, .target = {4, 5, 9, 8}, .guard = "cl3",
        .success = opens("open3", "cup2")})},
    {"canpu4", 100, dials({.dials = "s", .states = {1, 4}, .target = {3, 1, 4, 2, 4, 3, 1, 2}, .guard = "th4",
        .success = opens("open4", "cup3", 1)})},
    {"canpu5", 100, sequence({.presses = {1, 9, 0, 7, 1, 9, 9, 5}, .light = Light::Ring, .stepGuards = {{1, "cl5"}},
        .success = opens("open5", "cup4")})},

    // Level 7: toppings, scoops, 6431 on the door, fruits and DARK.
    {"cansol1", 100, dials({.dials = "s", .states = {2, 4}, .target = {2, 3, 3, 2}, .guard = "cl1", .zoomsOut = true,
        .success = starts("open1", "cu1", 500)})},
    {"cansol2", 100, dials({.dials = "s", .states = {1, 3}, .target = {3, 2, 1}, .guard = "open3",
        .success = opens("open2", "cu2")})},
    {"cansol3", 100, dials({.dials = "s", .states = {1, 10}, .target = {7, 5, 4, 2}, .guard = "use12", .zoomsOut = true,
        .success = starts("open5", "door", 300)})},
    {"cansol4", 100, dials({.dials = "s", .states = {1, 4}, .target = {2, 1, 1, 4}, .guard = "cl4",
        .success = opens("open7", "cu4.box")})},
    {"cansol5", 100, dials({.dials = "s", .states = {1, 26}, .target = {4, 1, 18, 11}, .guard = "use3",
        .success = opens("open9", "cu5")})},
  };
  return kWidgets;
}
// clang-format on

}  // namespace

std::vector<std::pair<std::string, std::string>> widgetFlags(const Library& library) {
  std::vector<std::pair<std::string, std::string>> found;
  for (const WidgetClass& widgetClass : widgetClasses()) {
    if (library.has(widgetClass.name)) found.emplace_back(widgetClass.name, widgetClass.builder.flags);
  }
  return found;
}

void defineWidgets(Library& library, PuzzleHost& host) {
  for (const WidgetClass& widgetClass : widgetClasses()) {
    if (!library.has(widgetClass.name)) continue;
    library.define(widgetClass.name, [&widgetClass, &host](Clip& clip) {
      Widget& widget = widgetClass.builder.build(clip, host);
      clip.after(widgetClass.setUpDelay, [&widget] { widget.setUp(); });
    });
  }
}

}  // namespace toffle
