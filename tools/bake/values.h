// The small languages of attribute values. Whatever is malformed throws std::invalid_argument.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.h"

namespace toffle::bake {

std::vector<std::string> split(std::string_view text, std::string_view separators);
double parseNumber(std::string_view text);
std::vector<double> parseNumbers(std::string_view text);
// "x y width height"
Rect parseRect(std::string_view text);
Matrix parseTransform(std::string_view text);
// "box=cutBox jar=-"
std::map<std::string, std::string> parsePairs(std::string_view text);

// "1,3-5,8-"
class FrameSet {
 public:
  explicit FrameSet(std::string_view text);

  bool contains(int frame) const;
  int first() const { return ranges_.front().first; }
  int highestNamed() const { return highestNamed_; }

  bool operator==(const FrameSet&) const = default;

 private:
  std::vector<std::pair<int, int>> ranges_;
  int highestNamed_ = 1;
};

// "4; 12 y=-30 ease; 21 rotate=720 alpha=0": a clip's motion over the frames of its parent.
class Motion {
 public:
  explicit Motion(std::string_view text);

  int lastFrame() const { return keys_.back().frame; }
  // How far the clip has strayed from the pose in which it is drawn.
  Pose at(int frame) const;

 private:
  struct Key {
    int frame;
    Pose pose;
    bool eased;
  };

  std::vector<Key> keys_;
};

}  // namespace toffle::bake
