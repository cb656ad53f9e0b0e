/*
 * Parses the short texts found in attributes into numbers, rectangles, matrices, pairs, sets of
 * frames and keyed motions. split cuts a text into words, parseNumbers reads numbers strictly, and
 * the other parsers build on these two. FrameSet and Motion check everything in their constructors
 * and refuse to be empty, so their methods can take at least one entry for granted. Motion also
 * insists on rising frames, which its interpolation depends on.
 */
#include "bake/values.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace toffle::bake {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kSpaceOrComma = " \t\r\n,";

[[noreturn]] void reject(std::string_view what, std::string_view text) {
  throw std::invalid_argument("malformed " + std::string(what) + " '" + std::string(text) + "'");
}

// Frames are whole numbers from 1 to 1000, so 0 and 4.5 are rejected. The range is checked before
// the cast, which keeps the value within an int.
int parseFrame(std::string_view text) {
  const double frame = parseNumber(text);
  if (frame < 1 || frame > 1000 || frame != std::floor(frame)) reject("frame", text);
  return static_cast<int>(frame);
}

Matrix transformStep(std::string_view kind, const std::vector<double>& n) {
  // The tangent of the angle, as sine over cosine: 45 degrees gives 1. Being a lambda, it reads
  // n[0] only after the size has been checked.
  const auto slope = [&] {
    const Matrix turn = Matrix::rotation(n[0]);
    return turn.b / turn.a;
  };
  if (kind == "translate" && n.size() == 1) return Matrix::translation(n[0], 0);
  if (kind == "translate" && n.size() == 2) return Matrix::translation(n[0], n[1]);
  // With a single number front and back are the same, so scale(2) scales both axes.
  if (kind == "scale" && (n.size() == 1 || n.size() == 2)) return Matrix::scaling(n.front(), n.back());
  if (kind == "rotate" && n.size() == 1) return Matrix::rotation(n[0]);
  if (kind == "rotate" && n.size() == 3) {
    // Read from the right: moves the centre to the origin, turns, and moves it back.
    return Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) * Matrix::translation(-n[1], -n[2]);
  }
  if (kind == "skewX" && n.size() == 1) return {.c = slope()};
  if (kind == "skewY" && n.size() == 1) return {.b = slope()};
  if (kind == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
  reject("transform", kind);
}

void setProperty(Pose& pose, const std::string& property, double value) {
  // "scale" stands for two fields, which is why each name has a list.
  const std::map<std::string, std::vector<double*>> properties{{"x", {&pose.x}},
                                                               {"y", {&pose.y}},
                                                               {"rotate", {&pose.rotation}},
                                                               {"alpha", {&pose.alpha}},
                                                               {"scaleX", {&pose.scaleX}},
                                                               {"scaleY", {&pose.scaleY}},
                                                               {"scale", {&pose.scaleX, &pose.scaleY}}};
  if (!properties.contains(property)) reject("key property", property);
  for (double* field : properties.at(property)) *field = value;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  // A run of separators counts as one, so no word is ever empty.
  for (size_t at = text.find_first_not_of(separators); at != std::string_view::npos;) {
    const size_t end = text.find_first_of(separators, at);
    words.emplace_back(text.substr(at, end - at));
    // After the last word end may be npos, from where nothing is found, and the loop ends.
    at = text.find_first_not_of(separators, end);
  }
  return words;
}

std::vector<double> parseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (size_t at = text.find_first_not_of(kSpaceOrComma); at != std::string_view::npos;) {
    // from_chars ignores the locale and stops where the number does, so "10-5" reads as 10 and -5.
    // In "12abc" the next round fails at the a.
    const auto [end, error] =
        std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
    // from_chars also accepts "inf" and "nan", which would spoil later geometry.
    if (error != std::errc() || !std::isfinite(numbers.back())) reject("number", text);
    at = text.find_first_not_of(kSpaceOrComma, end - text.data());
  }
  return numbers;
}

double parseNumber(std::string_view text) {
  const std::vector<double> numbers = parseNumbers(text);
  if (numbers.size() != 1) reject("number", text);
  return numbers.front();
}

Rect parseRect(std::string_view text) {
  const std::vector<double> n = parseNumbers(text);
  if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) reject("rectangle", text);
  return {n[0], n[1], n[2], n[3]};
}

Matrix parseTransform(std::string_view text) {
  Matrix matrix;
  // Each piece is a name, a bracket and its numbers, without the closing bracket.
  for (const std::string& step : split(text, ")")) {
    const size_t start = step.find_first_not_of(kSpaceOrComma);
    if (start == std::string::npos) continue;
    const size_t open = step.find('(');
    if (open == std::string::npos) reject("transform", text);
    // The step written last acts on a point first: "translate(5) scale(2)" takes x = 3 to 6 and
    // then to 11. An empty text leaves the identity.
    matrix = matrix * transformStep(step.substr(start, open - start), parseNumbers(step.substr(open + 1)));
  }
  return matrix;
}

std::map<std::string, std::string> parsePairs(std::string_view text) {
  std::map<std::string, std::string> pairs;
  for (const std::string& word : split(text, kSpace)) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) reject("pair", word);
    // Cuts at the first equals sign, so "a=b=c" pairs "a" with "b=c". A repeated name keeps its
    // last value.
    pairs[word.substr(0, equals)] = word.substr(equals + 1);
  }
  return pairs;
}

FrameSet::FrameSet(std::string_view text) {
  // "1,3-5,8-" becomes 1 to 1, 3 to 5, and 8 to INT_MAX.
  for (const std::string& range : split(text, kSpaceOrComma)) {
    const size_t dash = range.find('-');
    const int first = parseFrame(range.substr(0, dash));
    const bool openEnded = range.back() == '-';
    const int last = dash == std::string::npos || openEnded ? first : parseFrame(range.substr(dash + 1));
    if (last < first) reject("frames", text);
    // An open end counts only by its start, so the example gives 8 and not INT_MAX.
    highestNamed_ = std::max(highestNamed_, last);
    // Ranges keep the order in which they are written, so first() is the start of the first one
    // written, not the smallest.
    ranges_.emplace_back(first, openEnded ? INT_MAX : last);
  }
  if (ranges_.empty()) reject("frames", text);
}

bool FrameSet::contains(int frame) const {
  return std::any_of(ranges_.begin(), ranges_.end(),
                     [frame](const auto& range) { return frame >= range.first && frame <= range.second; });
}

Motion::Motion(std::string_view text) {
  for (const std::string& part : split(text, ";")) {
    const std::vector<std::string> words = split(part, kSpace);
    if (words.empty()) continue;
    // Each key starts from the pose of the one before and names only what changes. Easing is not
    // carried over.
    Key key{parseFrame(words.front()), keys_.empty() ? Pose{} : keys_.back().pose, false};
    // Frames must rise strictly, or at() could divide by zero and its search would miss keys.
    if (!keys_.empty() && key.frame <= lastFrame()) reject("order of keys", text);
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
      if (*word == "ease") {
        key.eased = true;
      } else {
        // Words are applied one by one, so "scale=2 scaleX=1" ends with scaleX 1 and scaleY 2.
        for (const auto& [property, value] : parsePairs(*word))
          setProperty(key.pose, property, parseNumber(value));
      }
    }
    keys_.push_back(key);
  }
  if (keys_.empty()) reject("keys", text);
}

Pose Motion::at(int frame) const {
  const auto next =
      std::find_if(keys_.begin(), keys_.end(), [frame](const Key& key) { return key.frame >= frame; });
  // Past the last key its pose holds, and before the first key that one's does.
  if (next == keys_.end()) return keys_.back().pose;
  if (next == keys_.begin()) return next->pose;
  const Key& last = *(next - 1);
  double t = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
  // Easing belongs to the key being approached. Between keys at 4 and 12, frame 6 gives t = 0.25,
  // which eases to 0.0625 * 2.5 = 0.15625.
  if (next->eased) t = t * t * (3 - 2 * t);
  Pose pose;
  // A field missing from this list would keep its default between keys. Rotation is blended as a
  // plain number, so 720 makes two full turns.
  for (const auto field : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha}) {
    pose.*field = std::lerp(last.pose.*field, next->pose.*field, t);
  }
  return pose;
}

}  // namespace toffle::bake
