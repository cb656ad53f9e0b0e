#include "music/music_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace toffle::music {
namespace {

using Loop = std::vector<double>;

struct Partial {
  double ratio;  // To the note's pitch.
  double level;
  double life;  // As a share of the fundamental's.
};

// The fundamental, a twin that beats slowly against it, the wooden case's overtones and the steel's own ping.
constexpr std::array<Partial, 6> kPartials{{
    {1, 1, 1},
    {1.0016, 0.18, 1.1},
    {2.003, 0.2, 0.5},
    {3.011, 0.07, 0.3},
    {4.03, 0.04, 0.18},
    {6.267, 0.11, 0.08},
}};

// Partials above this are left out, since near half the sample rate they would alias.
constexpr double kHighestPitch = 0.44 * kSampleRate;
constexpr double kAttackSeconds = 0.003;
constexpr double kSilence = 1e-5;
constexpr double kPeak = 0.5;

void pluck(const Note& note, Loop& loop) {
  // The seconds in which the fundamental falls to 1/e: long tines ring longer.
  const double life = 0.62 * std::pow(440 / note.pitch, 0.35);
  for (const Partial& partial : kPartials) {
    const double pitch = note.pitch * partial.ratio;
    if (pitch > kHighestPitch) continue;
    const std::complex<double> step = std::polar(std::exp(-1 / (life * partial.life * kSampleRate)),
                                                 2 * std::numbers::pi * pitch / kSampleRate);
    const auto first = static_cast<size_t>(std::lround(note.start * kSampleRate));
    std::complex<double> swing = note.level * partial.level;
    for (size_t age = 0; std::norm(swing) > kSilence * kSilence; ++age, swing *= step) {
      const double rise = std::min(1.0, static_cast<double>(age) / (kAttackSeconds * kSampleRate));
      loop[(first + age) % loop.size()] += swing.imag() * rise * rise * (3 - 2 * rise);
    }
  }
}

// Adds the echoes between two walls, each duller than the last.
void addEchoes(const Loop& dry, size_t delay, Loop& mix) {
  constexpr double kFeedback = 0.72;
  constexpr double kBrightness = 0.55;
  constexpr double kLevel = 0.045;
  std::vector<double> air(delay);
  double dulled = 0;
  // The first turn only fills the room, so that the second starts with the echoes of its own end.
  for (size_t i = 0; i < 2 * dry.size(); ++i) {
    double& echo = air[i % delay];
    dulled += kBrightness * (echo - dulled);
    echo = dry[i % dry.size()] + kFeedback * dulled;
    if (i >= dry.size()) mix[i - dry.size()] += kLevel * dulled;
  }
}

}  // namespace

std::vector<double> play(const Score& score) {
  Loop dry(static_cast<size_t>(std::lround(score.seconds * kSampleRate)));
  for (const Note& note : score.notes) pluck(note, dry);

  Loop mix = dry;
  for (const size_t delay : {613, 743, 877, 1009, 1181, 1327}) addEchoes(dry, delay, mix);

  const auto [lowest, highest] = std::ranges::minmax(mix);
  const double gain = kPeak / std::max(-lowest, highest);
  for (double& sample : mix) sample *= gain;
  return mix;
}

}  // namespace toffle::music
