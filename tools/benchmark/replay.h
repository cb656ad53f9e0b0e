// Replays a play-through with a painter looking on, as the desktop would, and times every frame.
#pragma once

#include "drive/driver.h"

namespace toffle {

// A tap whose finished frame had to decode, halve or blur pictures itself, which no machine's speed changes.
struct SlowTap {
  size_t number;  // Of all the taps, from one.
  int level;
  std::string view;  // The page's number when no room shows.
  std::string path;  // Of what was tapped.
  ImageCache::Made made;
};

struct Timings {
  std::vector<double> taps;  // From a tap to its finished frame, in milliseconds.
  std::vector<SlowTap> slowTaps;
  ImageCache::Made madeInOtherFrames;  // In the frames that follow a tap, of its script and its tweens.
  std::vector<double> motion;          // The frames of tweens: zooms, panels and the level strip.
  std::vector<double> ahead;  // Before each tap, the wait for the work ahead to end, in milliseconds.
  size_t mostDecoded = 0;     // Bytes.
};

class Replay {
 public:
  explicit Replay(Timings& timings) : timings_(timings) {}

  // Obeys commands from a driver's script.
  void run(const std::vector<std::string>& script);
  size_t decodedBytes() const { return painter_.decodedBytes(); }

 private:
  double frame(const Action& cause);
  void tap(const std::string& command);
  void wait(Millis time);

  Timings& timings_;
  Driver driver_{{}};
  Painter painter_;
};

}  // namespace toffle
