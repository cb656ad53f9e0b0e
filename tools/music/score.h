// A tune as text. The head of assets/music/tune.txt describes the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toffle::music {

struct Note {
  double start;  // Seconds.
  double pitch;  // Hertz.
  double level;
};

struct Score {
  double seconds = 0;
  std::vector<Note> notes;  // Never empty.
};

// Whatever is malformed throws a std::runtime_error that begins with the file and line.
Score parseScore(const std::string& text, std::string_view fileName);

}  // namespace toffle::music
