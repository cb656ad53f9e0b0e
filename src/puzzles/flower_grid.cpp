/*
 * Picks a hidden cell in each row, then moves the light one step a press and records the rows
 * whose flower it has reached.
 */
#include "puzzles/flower_grid.h"

#include <cstdlib>

namespace toffle {
namespace {

constexpr int kSide = 4;
constexpr int kDark = 1;
constexpr int kLight = 2;

int rowOf(int cell) { return (cell - 1) / kSide; }
int columnOf(int cell) { return (cell - 1) % kSide; }
// Cells 4 and 5 are not neighbours: they lie one row and three columns apart.
bool adjacent(int a, int b) {
  return std::abs(rowOf(a) - rowOf(b)) + std::abs(columnOf(a) - columnOf(b)) == 1;
}

}  // namespace

void FlowerGrid::setUp() {
  for (int row = 0; row < kSide; ++row) {
    // Row 1 draws from cells 5 to 8.
    flowerCells_[row] = host_.random().generateRandom(row * kSide + 1, (row + 1) * kSide).front();
  }
  turnAllOn();
  tile(light_).show(kLight);
  turnOff(light_);
}

void FlowerGrid::press(int k) {
  if (!adjacent(k, light_)) return;
  tile(light_).show(kDark);
  turnOn(light_);
  light_ = k;
  turnOff(k);

  const int row = rowOf(k);
  if (k != flowerCells_[row]) return tile(k).show(kLight);
  tile(k).show(host_.genArray()[row]);
  // Only a row's first find counts, so walking back over a flower cannot report again.
  if (rowsFound_.insert(row).second && rowsFound_.size() == kSide) report({.delay = 300, .sets = kSolved});
}

}  // namespace toffle
