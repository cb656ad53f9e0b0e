/*
 * Plays a level by weighted chance and checks the room before every move. `play` loops until the
 * game leaves its page: `movesAmong` lists what can be done, `move` draws one, `make` carries it
 * out, and a pause of random length follows. A check that fails throws and so ends the run. The
 * sets of items and the last clock reading carry over from one check to the next.
 */
#include "wander/wanderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "wander/known_puzzles.h"

namespace toffle {
namespace {

constexpr int kMostMoves = 100000;

void require(bool holds, const std::string& fault) {
  if (!holds) throw std::logic_error(fault);
}

bool isIcon(const Target& target) {
  return target.path.find("inventory.obj") != std::string::npos ||
         target.path.find(".hand") != std::string::npos;
}

bool leavesTheLevel(const Target& target) {
  const std::string& name = target.clip->name();
  return name == "menuBtn" || name == "levelSelectBtn" || name == "yes_btn";
}

// The same target looks different, and may be worth another try, when it or a clip around it has moved on.
std::string appearanceOf(const Target& target) {
  std::string frames;
  // Adds the frame of the clip and of each one around it, so a box on frame 2 inside two clips on
  // frame 1 ends in ",2,1,1".
  for (const Clip* clip = target.clip; clip; clip = clip->parent()) frames += numbered(",", clip->frame());
  return target.path + frames;
}

}  // namespace

int Wanderer::play() {
  player_.startLevel(level_);
  int moves = 0;
  for (; player_.game.page() == Page::Game; ++moves) {
    require(moves < kMostMoves, "it is stuck in view " + player_.view());
    checkStrip();
    checkShell();
    chance(0.01) ? interrupt() : move();
    pause();
  }
  checkEnd();
  return moves;
}

std::vector<Wanderer::Move> Wanderer::movesAmong(const std::vector<Target>& targets) const {
  const std::string view = player_.view();
  std::vector<Move> moves;
  for (const Target& target : targets) {
    if (leavesTheLevel(target)) continue;
    if (const KnownPuzzle* puzzle = puzzleWith(level_, target)) {
      // Neighbouring tiles of one puzzle share a single move, so a lock of nine dials weighs no
      // more than one button. Its key has no view or frames, so its tries add up however it looks.
      const bool listed = !moves.empty() && moves.back().key == puzzle->tiles;
      if (!listed) moves.push_back({"", &target, puzzle->tiles});
      continue;
    }
    const std::string key = view + appearanceOf(target);
    moves.push_back({"", &target, key});
    // Only targets in the room itself are paired with items. Icons and anything outside cont_mc
    // are just tapped.
    if (isIcon(target) || !target.path.starts_with("cont_mc")) continue;
    for (const Target& icon : targets) {
      if (isIcon(icon))
        moves.push_back({icon.path, &target, key + icon.path + numbered(",", icon.clip->frame())});
    }
  }
  return moves;
}

void Wanderer::move() {
  // The moves point into this list, so it has to live until `make` returns.
  const std::vector<Target> targets = player_.targets();
  const std::vector<Move> moves = movesAmong(targets);
  if (moves.empty()) return;
  std::vector<double> weights;
  weights.reserve(moves.size());
  // What can be tried with every item counts no more than a puzzle or an icon does.
  const auto icons = static_cast<double>(std::count_if(targets.begin(), targets.end(), isIcon));
  for (const Move& each : moves)
    weights.push_back(1 / std::pow(1.0 + tries_[each.key], 2) / (each.icon.empty() ? 1 : icons));
  const Move& chosen = moves[std::discrete_distribution<size_t>(weights.begin(), weights.end())(dice_)];
  ++tries_[chosen.key];
  make(chosen);
}

void Wanderer::make(const Move& move) {
  const KnownPuzzle* puzzle = puzzleWith(level_, *move.target);
  if (!move.icon.empty()) player_.tap(move.icon);
  // Three times in ten a puzzle is just tapped like anything else, which can leave it half changed
  // for a later try.
  if (!puzzle || chance(0.3)) return tapAround(*move.target);
  try {
    puzzle->solve(player_, puzzle->tiles);
  } catch (const DriveError&) {
    // Something that it set off earlier took the puzzle away.
  }
  if (chance(0.7)) player_.wait(1000);
}

void Wanderer::tapAround(const Target& target) {
  const auto touch = [&] {
    // The first touch may have changed the screen, so the targets are read again. The second is
    // dropped if the level is over or a button that leaves it now lies under the finger.
    const std::vector<Target> now = player_.targets();
    const auto ends = [&](const Target& other) {
      return leavesTheLevel(other) && other.bounds.contains(target.point);
    };
    if (player_.game.page() == Page::Game && std::none_of(now.begin(), now.end(), ends))
      player_.touch(target.point);
  };
  player_.touch(target.point);
  if (!chance(0.08)) return;
  player_.wait(chance(0.5) ? 0 : 120);
  touch();
}

void Wanderer::interrupt() {
  if (chance(0.5)) return player_.back();
  // One time in five the app is told that it is in front without having left.
  if (chance(0.8)) player_.setForeground(false);
  pause();
  player_.setForeground(true);
}

void Wanderer::pause() {
  constexpr std::array<Millis, 10> kPauses{0, 0, 5, 60, 200, 310, 520, 800, 1100, 3200};
  player_.wait(kPauses[dice_() % kPauses.size()]);
}

void Wanderer::checkStrip() {
  const std::vector<int> strip = player_.room().strip;
  const std::set<int> held(strip.begin(), strip.end());
  require(held.size() == strip.size(), "an item is in the strip twice");
  // Whatever was held at the last check and is missing now counts as used up. This has to happen
  // before `held_` is overwritten.
  std::set_difference(held_.begin(), held_.end(), held.begin(), held.end(),
                      std::inserter(gone_, gone_.end()));
  held_ = held;

  const std::vector<const Clip*> found = player_.clips("inventory");
  if (found.empty()) return;
  const Clip& inventory = *found.front();
  for (const int item : gone_) {
    require(!held.contains(item) && !inventory.child("obj", item).visible,
            numbered("an item came back: ", item));
  }
  int slot = 0;
  for (const int item : strip) {
    // The first item in the strip must lie at pos1, the second at pos2, and so on.
    require(inventory.child("obj", item).position() == inventory.child("pos", ++slot).position(),
            "the strip has a gap");
  }
}

void Wanderer::checkShell() {
  require(player_.platform.musicLoops <= 1, "the music plays twice");
  // Two clocks at once would count faster than time passes.
  const auto& counts = player_.game.progress.timeCount.values;
  const int seconds = std::accumulate(counts.begin(), counts.end(), 0);
  const Millis now = player_.platform.stage.now();
  // The sum over all levels also catches a clock that runs for another level. In 3000 ms it may
  // rise by 3, where two clocks would add 6.
  require(seconds - secondsThen_ <= std::ceil((now - checkedAt_) / 1000), "more than one clock runs");
  checkedAt_ = now;
  secondsThen_ = seconds;
}

void Wanderer::checkEnd() {
  require(player_.game.page() == Page::LevelComplete, "it has left the level by the wrong way");
  const int seconds = player_.game.progress.timeCount[level_];
  player_.wait(10000);
  require(player_.game.progress.timeCount[level_] == seconds, "the clock runs on after the level");
  // The video advert stands in for completion here: one request means that the level completed
  // once.
  require(player_.platform.requests(Advert::Video) == 1, "the level has completed more than once");
  require(player_.saved()[numbered("gameScore", level_)] == player_.game.progress.gameScore[level_],
          "the score is not saved");
  if (player_.game.exitDialog.isUp()) player_.press("no_btn");
  player_.press("nextbtnn");
}

}  // namespace toffle
