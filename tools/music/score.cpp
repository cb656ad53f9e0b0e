/*
 * Reads a tune line by line into notes timed in seconds. parseScore() feeds a ScoreReader, which
 * keeps its state between lines: tempo and meter come first, then each line of bars continues the
 * voice named last. Voices sound together, each counting its bars from zero, and finish() insists
 * that the counts agree. Complaints leave require() as invalid_argument, and parseScore() rethrows
 * them with the file and line.
 */
#include "music/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace toffle::music {
namespace {

void require(bool sound, const std::string& complaint) {
  if (!sound) throw std::invalid_argument(complaint);
}

double parseNumber(const std::string& word, double least, double most) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  require(error == std::errc() && end == word.data() + word.size(), "\"" + word + "\" is not a number");
  require(number >= least && number <= most, word + " is out of range");
  return number;
}

// "F#5", in hertz.
double parsePitch(const std::string& word) {
  constexpr std::string_view kLetters = "CDEFGAB";
  constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
  const int accidental = word.size() != 3 ? 0 : word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  // The length is tested first, so an empty word fails before its letters are read. Three
  // characters pass only with a # or b in the middle.
  require(word.size() == (accidental ? 3U : 2U) && kLetters.find(word[0]) != std::string::npos &&
              word.back() >= '2' && word.back() <= '7',
          "\"" + word + "\" is not a note");
  const int aboveMiddleC = kSemitones[kLetters.find(word[0])] + accidental + 12 * (word.back() - '4');
  // A4, at 440 Hz, lies 9 semitones above middle C, and 12 semitones double the pitch. F#5 is 5 +
  // 1 + 12 = 18 above middle C, which gives 440 * 2^(9/12), about 740 Hz.
  return 440 * std::exp2((aboveMiddleC - 9) / 12.0);
}

class ScoreReader {
 public:
  void readLine(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find(';')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    if (words.empty()) return;

    if (words[0] == "tempo" || words[0] == "meter") {
      // Notes are turned into seconds as they are read, so a later change of tempo or meter would
      // put the voices out of step.
      require(words.size() == 2 && bars_.empty(), words[0] + " takes one number, before the first voice");
      if (words[0] == "tempo") tempo_ = parseNumber(words[1], 20, 400);
      if (words[0] == "meter") meter_ = parseNumber(words[1], 1, 12);
    } else if (words[0] == "voice") {
      require(words.size() == 3, "voice takes a name and a level");
      require(tempo_ > 0 && meter_ > 0, "tempo and meter must come before the first voice");
      voice_ = words[1];
      level_ = parseNumber(words[2], 0.001, 1);
      // Leaves the count of a known voice alone, so naming it again resumes after its last bar, at
      // the new level.
      bars_.try_emplace(voice_, 0);
    } else {
      readBars(words);
    }
  }

  Score finish() {
    require(!score_.notes.empty(), "the score has no notes");
    // Notes come only from readBars(), which demands a voice, so at() finds one here.
    const int length = bars_.at(voice_);
    for (const auto& [voice, bars] : bars_) {
      require(bars == length, voice + " has " + std::to_string(bars) + " bars, but " + voice_ + " has " +
                                  std::to_string(length));
    }
    score_.seconds = secondsAt(length, 0);
    return score_;
  }

 private:
  void readBars(const std::vector<std::string>& words) {
    require(!voice_.empty(), "expected tempo, meter or voice");
    // Since lines end with a whole bar, the beat can start from zero on each.
    require(words.back() == "|", "the last bar of the line has no \"|\"");
    int& bar = bars_.at(voice_);
    double beat = 0;
    for (const std::string& word : words) {
      if (word == "|") {
        // Counted before the check, so that the complaint numbers bars from one.
        ++bar;
        require(std::abs(beat - meter_) < 1e-6, "bar " + std::to_string(bar) + " does not fit the meter");
        beat = 0;
        continue;
      }
      const size_t colon = word.find(':');
      addChord(word.substr(0, colon), secondsAt(bar, beat));
      // Without a colon a word lasts one beat, and rests move the beat on too: "C4+E4:2 G4 - |"
      // fills a meter of 4.
      beat += colon == std::string::npos ? 1 : parseNumber(word.substr(colon + 1), 0.01, meter_);
    }
  }

  void addChord(const std::string& chord, double start) {
    if (chord == "-") return;
    // The pins of a chord never strike quite together.
    constexpr double kRoll = 0.009;
    // The bound is <= so that "C4+" still yields an empty last note, which parsePitch() refuses.
    for (size_t from = 0; from <= chord.size(); start += kRoll) {
      const size_t to = std::min(chord.find('+', from), chord.size());
      score_.notes.push_back({start, parsePitch(chord.substr(from, to - from)), level_});
      from = to + 1;
    }
  }

  // With a meter of 4 and a tempo of 120, bar 2 and beat 1 give 9 * 60 / 120 = 4.5 seconds.
  double secondsAt(int bar, double beat) const { return (bar * meter_ + beat) * 60 / tempo_; }

  double tempo_ = 0;
  double meter_ = 0;
  std::string voice_;
  double level_ = 0;
  std::map<std::string, int> bars_;  // How many each voice has so far.
  Score score_;
};

}  // namespace

Score parseScore(const std::string& text, std::string_view fileName) {
  std::istringstream lines(text);
  int lineNumber = 0;
  try {
    ScoreReader reader;
    for (std::string line; std::getline(lines, line);) {
      ++lineNumber;
      reader.readLine(line);
    }
    return reader.finish();
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(std::string(fileName) + ":" + std::to_string(std::max(lineNumber, 1)) + ": " +
                             error.what());
  }
}

}  // namespace toffle::music
