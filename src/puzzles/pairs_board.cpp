/*
 * Deals four faces over fixed pairs of places, then compares tiles two presses at a time.
 */
#include "puzzles/pairs_board.h"

namespace toffle {
namespace {

// The places that pair up never change; only the faces are shuffled.
constexpr std::array kPairOfTile{0, 1, 2, 3, 2, 0, 3, 1};

}  // namespace

void PairsBoard::setUp() {
  if (host_.holds(kSolved)) return;
  const std::vector<int> faceOfPair = host_.random().randomize(std::vector{2, 3, 4, 5});
  // Tiles 1 and 6 both belong to pair 0, so they get the same face.
  for (size_t i = 0; i < faces_.size(); ++i) faces_[i] = faceOfPair[kPairOfTile[i]];
  turnAllOn();
}

void PairsBoard::press(int k) {
  turnOff(k);
  tile(k).show(faces_[k - 1]);
  // Pressing 3 then 5 gives 0 and stores 3, then gives 3 and clears it.
  const int first = std::exchange(waiting_, waiting_ == 0 ? k : 0);
  if (first == 0) return;

  if (tile(first).frame() != tile(k).frame()) {
    pairsFound_ = 0;
    // A miss also turns back the pairs already found.
    showAll(1);
    turnAllOn();
  } else if (++pairsFound_ == tileCount_ / 2) {
    tile(k).visible = false;
    host_.set(kSolved);
    host_.awardPair({faces_, k});
    host_.interAdFun();
  }
}

}  // namespace toffle
