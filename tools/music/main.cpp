/*
 * Renders a score as a WAV file. The score is parsed, played and packed in memory before the
 * output is replaced, so a malformed score leaves an earlier file alone. Wrong usage exits with 2,
 * any other reported failure with 1.
 */
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

#include "music/music_box.h"
#include "music/score.h"
#include "platform/system/files.h"

namespace toffle::music {
namespace {

std::string littleEndian(std::uint64_t value, int size) {
  std::string bytes;
  // The cast keeps the lowest eight bits: 22050, or 0x5622, becomes 22 56.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

// The size leaves out the eight bytes of tag and size. RIFF pads odd bodies, but those made here
// are all even.
std::string chunk(const std::string& tag, const std::string& body) {
  return tag + littleEndian(body.size(), 4) + body;
}

// Mono, 16 bits.
std::string wavOf(const std::vector<double>& samples) {
  constexpr int kUncompressed = 1;
  constexpr int kChannels = 1;
  constexpr int kSampleSize = 2;
  const std::string format = littleEndian(kUncompressed, 2) + littleEndian(kChannels, 2) +
                             littleEndian(kSampleRate, 4) + littleEndian(kSampleRate * kSampleSize, 4) +
                             littleEndian(kSampleSize, 2) + littleEndian(8 * kSampleSize, 2);
  std::string data;
  for (const double sample : samples) {
    // play() peaks at 0.5, so the values stay within 16384 either way. The unsigned cast keeps the
    // two's complement bits: -1 is written as FF FF.
    data += littleEndian(static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), kSampleSize);
  }
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace
}  // namespace toffle::music

int main(int argc, char** argv) try {
  using namespace toffle::music;
  if (argc != 3) {
    std::cerr << "Usage: tofflebrook-music SCORE OUT.wav\n";
    return 2;
  }
  const Score score = parseScore(toffle::readTextFile(argv[1]), argv[1]);
  toffle::replaceFile(argv[2], wavOf(play(score)));
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
