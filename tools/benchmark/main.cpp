// How fast and how large the game is. docs/performance.md has the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "benchmark/replay.h"
#include "support/solutions.h"

namespace toffle {
namespace {

constexpr double kMegabyte = 1e6;

double megabytes(size_t bytes) { return static_cast<double>(bytes) / kMegabyte; }

// Sorts its own copy, so the caller's order stays. The values must not be empty.
double percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  // Rounds down to a measured value instead of blending two: for 200 values and a share of 0.99
  // the position is 197.01, so 197.
  return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

// The yardstick: the whole backdrop of level 2's overview, on one core.
void plainDecodeOfABackdrop(benchmark::State& state) {
  Player player;
  player.startLevel(2);
  const DrawList list = player.platform.stage.drawList();
  // Searches from the end of the list for the last picture of that size. One must exist, as the
  // result is used at once.
  const Picture& backdrop = *std::find_if(list.rbegin(), list.rend(), [](const DrawOp& op) {
                               return op.picture->width > 2000 && op.picture->height > 1300;
                             })->picture;
  while (state.KeepRunning()) {
    // Made inside the timed loop, so its allocation counts as part of the decoding.
    Image image(backdrop.width, backdrop.height);
    for (size_t band = 0; band < backdrop.bands.size(); ++band) decodeBand(backdrop, band, image);
    // Keeps the compiler from dropping work whose result is not used.
    benchmark::DoNotOptimize(image.row(0));
  }
}
BENCHMARK(plainDecodeOfABackdrop)->Unit(benchmark::kMillisecond)->UseRealTime();

void sevenPlayThroughs(benchmark::State& state) {
  Player player;
  // Plays the levels once outside the timed loop. This records the script that Replay then runs.
  for (int level = 1; level < kFirstModule; ++level) {
    player.startLevel(level);
    solve(level, player);
    player.press("nextbtnn");
  }
  Timings timings;
  while (state.KeepRunning()) Replay(timings).run(player.script());
  state.counters["taps"] = static_cast<double>(timings.taps.size());
  state.counters["tap_median_ms"] = percentile(timings.taps, 0.5);
  state.counters["tap_p99_ms"] = percentile(timings.taps, 0.99);
  state.counters["motion_p99_ms"] = percentile(timings.motion, 0.99);
  state.counters["ahead_p99_ms"] = percentile(timings.ahead, 0.99);
  state.counters["decoded_MB"] = static_cast<double>(timings.mostDecoded) / kMegabyte;

  // Which taps had to make pictures in their own frame: the figure that the machine's load cannot move.
  ImageCache::Made made;
  // Goes to stderr, apart from the benchmark's own report on stdout.
  for (const SlowTap& tap : timings.slowTaps) {
    std::fprintf(stderr,
                 "tap %4zu  level %2d  %-8s %-40s decoded %6.1f MB, halved %5.1f MB, haloed %5.1f MB\n",
                 tap.number, tap.level, tap.view.c_str(), tap.path.c_str(), megabytes(tap.made.decoded),
                 megabytes(tap.made.halved), megabytes(tap.made.haloed));
    made.decoded += tap.made.decoded;
    made.halved += tap.made.halved;
    made.haloed += tap.made.haloed;
  }
  state.counters["taps_that_decode"] = static_cast<double>(timings.slowTaps.size());
  state.counters["made_in_taps_MB"] = static_cast<double>(made.total()) / kMegabyte;
  state.counters["made_in_other_frames_MB"] =
      static_cast<double>(timings.madeInOtherFrames.total()) / kMegabyte;
}
// A single iteration, so that the counters describe one run of the script.
BENCHMARK(sevenPlayThroughs)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void hundredLevelStarts(benchmark::State& state) {
  while (state.KeepRunning()) {
    // New for each iteration, so that no pictures are left over from the one before.
    Player player;
    Painter painter;
    size_t most = 0;
    for (int start = 1; start <= 100; ++start) {
      // Goes round the levels below kFirstModule. Start 1 gives level 2, and level 1 comes up
      // whenever start is a multiple of kFirstModule - 1.
      player.startLevel(start % (kFirstModule - 1) + 1);
      painter.paint(player.platform.stage.drawList(), kStageArea, 1920, 1080);
      painter.prepareAhead(player.platform.stage.prospects(true));
      painter.finishAhead();
      // Read once for each start, after finishAhead, so the peak is the highest of these readings
      // and not of moments in between.
      most = std::max(most, painter.decodedBytes());
      // Reports after starts 50 and 100 and then resets the peak, so the second figure covers only
      // starts 51 to 100. If it is clearly higher than the first, memory is still growing.
      if (start % 50 == 0)
        state.counters[numbered("decoded_MB_up_to_", start)] =
            static_cast<double>(std::exchange(most, 0)) / kMegabyte;
      player.press({"options", "levelSelectBtn"});
    }
  }
}
BENCHMARK(hundredLevelStarts)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace toffle

BENCHMARK_MAIN();
