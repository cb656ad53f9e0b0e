#include "benchmark/replay.h"

#include <algorithm>
#include <chrono>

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
  painter_.paint(stage.drawList(), stage.screen, 1920, 1080);
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  // As on the desktop, the work ahead starts once the stage is still.
  if (!stage.tweening()) painter_.prepareAhead(stage.prospects());
  timings_.mostDecoded = std::max(timings_.mostDecoded, painter_.decodedBytes());
  return taken.count();
}

void Replay::wait(Millis time) {
  Stage& stage = driver_.platform.stage;
  const Millis end = stage.now() + time;
  while (stage.now() < end) {
    const bool moving = stage.tweening();
    const Millis next = std::min(end, moving ? stage.now() + kRefreshPeriod : stage.nextDue().value_or(end));
    const double taken = frame([&] { stage.advanceTo(next); });
    if (moving) timings_.motion.push_back(taken);
  }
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
      timings_.taps.push_back(frame([&] { answer(driver_, command); }));
    }
  }
}

}  // namespace toffle
