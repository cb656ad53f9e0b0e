/*
 * Plays a driver's script into a game of its own, painting a 1920 by 1080 picture for each step
 * and timing it. run() sends waits to wait() and other commands to tap(); both reach frame(),
 * which acts, paints and only then starts the work ahead. The painter's running counts are read
 * before and after a frame, so that the difference belongs to that frame. Results go into the
 * caller's Timings, held by reference, which must outlive the Replay.
 */
#include "benchmark/replay.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "drive/protocol.h"

namespace toffle {
namespace {

constexpr Millis kRefreshPeriod = 1000.0 / 60;

}  // namespace

double Replay::frame(const Action& cause) {
  Stage& stage = driver_.platform.stage;
  const auto start = std::chrono::steady_clock::now();
  cause();
  stage.advanceTo(stage.now());
  painter_.paint(stage.drawList(), stage.screen, 1920, 1080, stage.tweening());
  // Taken before prepareAhead() below, so that the work ahead does not count towards the frame.
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  // As on the desktop, the work ahead starts once the stage is still.
  if (!stage.tweening()) painter_.prepareAhead(stage.prospects(true));
  timings_.mostDecoded = std::max(timings_.mostDecoded, painter_.decodedBytes());
  return taken.count();
}

void Replay::wait(Millis time) {
  Stage& stage = driver_.platform.stage;
  const Millis end = stage.now() + time;
  while (stage.now() < end) {
    // Asked before the clock moves, so that the frame in which a tween ends still counts as
    // motion.
    const bool moving = stage.tweening();
    // A moving stage goes forward one refresh at a time: 40 ms of tween gives frames at 16.7, 33.3
    // and 40. A still one jumps to whatever is due next, or to the end.
    const Millis next = std::min(end, moving ? stage.now() + kRefreshPeriod : stage.nextDue().value_or(end));
    const ImageCache::Made before = painter_.madeInPaint();
    const double taken = frame([&] { stage.advanceTo(next); });
    if (moving) timings_.motion.push_back(taken);
    const ImageCache::Made after = painter_.madeInPaint();
    timings_.madeInOtherFrames.decoded += after.decoded - before.decoded;
    timings_.madeInOtherFrames.halved += after.halved - before.halved;
    timings_.madeInOtherFrames.haloed += after.haloed - before.haloed;
  }
}

void Replay::tap(const std::string& command) {
  // What is under the finger, before the tap changes it.
  std::string path = command;
  std::istringstream words(command);
  std::string verb;
  Point point;
  if (words >> verb >> point.x >> point.y && verb == "touch") {
    for (const Target& target : driver_.targets()) {
      // No break, so the last match wins. Targets come with parents before their children, which
      // lets the inner clip name the tap.
      if (target.bounds.contains(point)) path = target.path;
    }
  }
  const int level = driver_.game.lev;
  const std::string view = driver_.room().view;
  const std::string page = std::to_string(driver_.game.document.frame());

  const ImageCache::Made before = painter_.madeInPaint();
  timings_.taps.push_back(frame([&] { answer(driver_, command); }));
  const ImageCache::Made after = painter_.madeInPaint();
  if (after.total() == before.total()) return;
  // The tap's time is in the list already, so the list's size is its number counted from one.
  timings_.slowTaps.push_back(
      {timings_.taps.size(),
       level,
       view.empty() ? "page " + page : view,
       path,
       {after.decoded - before.decoded, after.halved - before.halved, after.haloed - before.haloed}});
}

void Replay::run(const std::vector<std::string>& script) {
  constexpr std::string_view kWait = "wait ";
  for (const std::string& command : script) {
    if (command.starts_with(kWait)) {
      wait(std::stod(command.substr(kWait.size())));
    } else {
      // The player's finger waits until the pictures ahead are ready, however short the script's pause.
      const auto start = std::chrono::steady_clock::now();
      painter_.finishAhead();
      const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
      timings_.ahead.push_back(waited.count());
      timings_.mostDecoded = std::max(timings_.mostDecoded, painter_.decodedBytes());
      tap(command);
    }
  }
}

}  // namespace toffle
