/*
 * Plays the game by waiting for things to appear and then tapping them. Moves end in press, which
 * has await poll until the target is reachable and large enough, logs the tap in presses_ and then
 * touches the point found. dial, arrange and select read frames or the strip first and work out
 * their presses from those. interstitialMoments later matches the log with the advert request
 * times.
 */
#include "support/player.h"

#include <algorithm>

#include "platform/system/files.h"

namespace toffle {
namespace {

constexpr Millis kPatience = 10000;
constexpr Millis kGlance = 50;
constexpr double kFingerSize = 72;
constexpr int kSlotsPerPage = 5;

}  // namespace

Player::Player(const Options& options) : Driver(options) { waitFor(Page::Play); }

void Player::waitUntil(const std::function<bool()>& done, const std::string& what) {
  // The condition is tested before the first wait, so one that already holds costs no time. The
  // last test comes at 10050 ms, just before the throw.
  for (Millis waited = 0; !done(); waited += kGlance) {
    if (waited > kPatience) throw DriveError("waited in vain for " + what + " in view '" + view() + "'");
    wait(kGlance);
  }
}

void Player::waitFor(Page page) {
  waitUntil([&] { return game.page() == page; }, numbered("page ", static_cast<int>(page)));
}

void Player::startLevel(int level) {
  if (game.page() == Page::Play) press("play_btn");
  // Levels go in pairs: 1 and 2 give 0, 5 and 6 give 2. Going from level 5 to level 2 presses
  // "nextlevel" twice, as that button leads towards the first pair.
  for (int pair = (game.lev - 1) / 2; pair != (level - 1) / 2; wait(1000)) {
    const bool towardsFirst = pair > (level - 1) / 2;
    press(towardsFirst ? "nextlevel" : "prevlevel");
    pair += towardsFirst ? -1 : 1;
  }
  press(numbered("levl", level));
  wait(0);
  platform.http.finish();
  wait(100);
}

Target Player::await(const std::string& path) {
  // Something that is still growing or sliding into place is not there yet.
  Rect bounds;
  const auto fullSize = [&] { return std::min(bounds.width, bounds.height) >= kFingerSize - 0.5; };
  try {
    // Bounds are read only while the path is reachable. They are kept outside the lambda so that
    // the handler can tell a target that never came from one that stayed too small.
    waitUntil([&] { return reachable(path) && (bounds = target(path).bounds, fullSize()); }, path);
  } catch (const DriveError&) {
    if (bounds.empty() || fullSize()) throw;
    throw DriveError(path + " is too small to press: " + std::to_string(bounds.width) + " by " +
                     std::to_string(bounds.height));
  }
  return target(path);
}

void Player::press(const std::string& path) {
  const Target found = await(path);
  if (beforeTap) beforeTap(found);
  // Logged before the touch, so an interstitial that this tap sets off is not yet counted and is
  // put down to this press.
  presses_.push_back({path, platform.stage.now(), interstitials()});
  touch(found.point);
}

void Player::press(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) press(path);
}

void Player::dial(const std::string& prefix, const std::vector<int>& frames) {
  // The loop below passes over a dial that is out of reach without an error, so the first dial has
  // to be there before it starts.
  await(numbered(prefix, 1));
  int k = 0;
  for (const int frame : frames) {
    const std::string path = numbered(prefix, ++k);
    // The press that opens a lock turns its dials off.
    for (int presses = 0; reachable(path) && target(path).clip->frame() != frame; ++presses) {
      // A dial of 4 frames gets 5 presses before this gives up.
      if (presses > target(path).clip->frameCount())
        throw DriveError(path + numbered(" never shows frame ", frame));
      press(path);
    }
  }
}

void Player::arrange(const std::string& prefix, const std::vector<int>& frames) {
  std::vector<int> shown;
  for (size_t i = 1; i <= frames.size(); ++i)
    shown.push_back(await(numbered(prefix, static_cast<int>(i))).clip->frame());
  // A board that starts in order still needs a press to be noticed.
  if (shown == frames) press(numbered(prefix, 1));
  // Settles the places from left to right. With 1 2 3 shown and 3 1 2 wanted, it exchanges places
  // 1 and 3, giving 3 2 1, then places 2 and 3. The frames must be distinct and all on the board,
  // which is not read again: the swap keeps `shown` in step.
  for (int i = 0; i < std::ssize(frames); ++i) {
    const auto holder = std::find(shown.begin(), shown.end(), frames[i]);
    if (holder == shown.begin() + i) continue;
    press({numbered(prefix, i + 1), numbered(prefix, static_cast<int>(holder - shown.begin()) + 1)});
    std::swap(*holder, shown[i]);
  }
}

void Player::select(int item) {
  for (;;) {
    const RoomState state = room();
    const auto slot = std::find(state.strip.begin(), state.strip.end(), item);
    if (slot == state.strip.end()) throw DriveError(numbered("the strip does not hold item ", item));
    // Both counts start at 0: the item at index 7 is on page 1.
    const auto page = (slot - state.strip.begin()) / kSlotsPerPage;
    if (page == state.stripPage) return press(numbered("inventory.obj", item));
    press(page > state.stripPage ? "next_inv" : "prev_inv");
  }
}

void Player::use(int item, const std::string& target) {
  select(item);
  press(target);
}

void Player::examine(int item, std::initializer_list<std::string> paths, const std::string& closeButton) {
  select(item);
  wait(500);
  press(paths);
  press(closeButton);
  wait(500);
}

const Clip& Player::clip(const std::string& path) const {
  std::vector<const Clip*> found = clips(path);
  std::erase_if(found, [](const Clip* clip) { return !clip->shown(); });
  if (found.size() != 1) throw DriveError(std::to_string(found.size()) + " visible clips match " + path);
  return *found.front();
}

bool Player::shown(const std::string& path) const {
  const std::vector<const Clip*> found = clips(path);
  return std::any_of(found.begin(), found.end(), [](const Clip* clip) { return clip->shown(); });
}

bool Player::flag(const std::string& name) const {
  const std::vector<std::string> set = room().flags;
  return std::find(set.begin(), set.end(), name) != set.end();
}

std::vector<std::string> Player::interstitialMoments() {
  std::vector<std::string> moments;
  const std::vector<Millis>& times = platform.requestTimes(Advert::Interstitial);
  for (int k = 0; k < std::ssize(times); ++k) {
    // Finds the first press made after request k; the one before it is the cause. With counts of
    // 0, 0 and 1 before three presses, request 0 belongs to the second. If no press followed, the
    // search ends past the log and the last press is taken.
    const auto after = std::find_if(presses_.begin(), presses_.end(),
                                    [&](const Press& press) { return press.interstitialsBefore > k; });
    if (after == presses_.begin()) {
      moments.emplace_back("before any press");
      continue;
    }
    const Press& cause = *std::prev(after);
    // The puzzle, not the tile that happened to be pressed last.
    const std::string pressed = cause.path.substr(0, cause.path.find('.'));
    const int delay = static_cast<int>(times[k] - cause.time);
    moments.push_back(delay == 0 ? pressed : pressed + numbered(" +", delay));
  }
  return moments;
}

nlohmann::json Player::saved() const {
  // Before anything has been saved there is no file, and the result is an empty object.
  const std::filesystem::path file = dataFolder() / "Vadav.json";
  return std::filesystem::exists(file) ? nlohmann::json::parse(readTextFile(file)) : nlohmann::json::object();
}

}  // namespace toffle
