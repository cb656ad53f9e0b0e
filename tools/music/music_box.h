// The instrument: a comb of steel tines in a small room.
#pragma once

#include <vector>

#include "music/score.h"

namespace toffle::music {

constexpr int kSampleRate = 22050;

// One turn of the cylinder, peaking at 0.5. What still rings at its end is heard at its start, so it loops.
std::vector<double> play(const Score& score);

}  // namespace toffle::music
