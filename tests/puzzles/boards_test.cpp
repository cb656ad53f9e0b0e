/*
 * Plays the tile boards on Bench: a board is built, given time to set itself up, pressed by tile
 * number and judged by its frames and its log. Where a delay matters, one wait stops a millisecond
 * short and the next completes it. The swap boards start shuffled, so their tests work from the
 * frames they read back.
 */
#include <algorithm>

#include "bench.h"

namespace toffle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Brings the board to `target` in one pass of swaps: place k trades with the place that holds its
// picture, and earlier places are not touched again. From 1 2 3 to 3 1 2, trading 1 with 3 gives 3
// 2 1, and 2 with 3 gives 3 1 2. Every picture must occur exactly once.
void arrange(Bench& bench, const std::vector<int>& target) {
  for (int k = 1; k <= std::ssize(target); ++k) {
    const std::vector<int> shown = bench.frames();
    const auto holder = std::find(shown.begin(), shown.end(), target[k - 1]) - shown.begin() + 1;
    if (holder != k) bench.press({k, static_cast<int>(holder)});
  }
}

TEST(SwapBoard, TwoPressesExchangeTwoPicturesAndAnyPressMayWin) {
  Bench bench("swap", "z", 6);
  bench.wait(0);
  std::vector<int> expected = bench.frames();
  EXPECT_THAT(expected, UnorderedElementsAre(1, 2, 3, 4, 5, 6));
  bench.press({3, 3, 2, 5});
  std::swap(expected[1], expected[4]);
  EXPECT_EQ(bench.frames(), expected);

  arrange(bench, {6, 5, 3, 2, 4, 1});
  EXPECT_THAT(bench.log, IsEmpty());
  bench.flags.emplace_back("n10");
  // The winning order reported nothing without n10. Pressing one tile twice moves no picture, yet
  // it is enough to have the board checked again.
  bench.press({1, 1});
  EXPECT_THAT(bench.log, ElementsAre("openswap", "freefun1", "clip toys", "advert"));
  EXPECT_EQ(bench.roomClip().frame(), 2);
}

TEST(SwapBoard, TheClockFaceSpinsBehindTheBlockerBeforeItReports) {
  Bench bench("buzzlec2", "s", 6, "ph7");
  bench.wait(0);
  arrange(bench, {4, 1, 5, 6, 2, 3});
  bench.wait(3099);
  EXPECT_THAT(bench.log, ElementsAre("clip stop_mc"));
  EXPECT_TRUE(bench.roomClip().visible);
  EXPECT_GT(bench.tile(1).pose.rotation, 170);
  EXPECT_LT(bench.tile(2).pose.rotation, -170);
  bench.wait(1);
  EXPECT_THAT(bench.log, ElementsAre("clip stop_mc", "openrotswap", "freefun3", "view bg1", "advert"));
  EXPECT_FALSE(bench.roomClip().visible);
}

// The pairs here are 1-6, 2-8, 3-5 and 4-7. In the third case two pairs are found, then 3 and 4
// miss and all six cards go down. The long case opens with a miss, 1 and 2, and then finds all
// four pairs; its second press on 2 completes the last one.
TEST(PairsBoard, AMissUndoesEveryPair) {
  const struct {
    const char* flags;
    std::vector<int> presses;
    std::vector<int> faceUp;
    std::vector<std::string> log;
  } cases[] = {
      {"", {1, 1}, {1}, {}},
      {"", {1, 6, 6, 2}, {1, 2, 6}, {}},
      {"", {1, 6, 2, 8, 3, 4}, {}, {}},
      {"", {1, 6, 2, 8, 3, 4, 3, 5, 4, 7}, {3, 4, 5, 7}, {}},
      {"", {1, 2, 4, 7, 5, 3, 1, 6, 8, 2}, {1, 2, 3, 4, 5, 6, 7, 8}, {"nm", "prize 2", "advert"}},
      {"nm", {1, 6}, {}, {}},
  };
  std::uint64_t seed = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.presses));
    Bench bench("buzzeb3", "s", 8, c.flags, ++seed);
    bench.wait(100);
    bench.press(c.presses);
    EXPECT_EQ(bench.lit(), c.faceUp);
    EXPECT_EQ(bench.log, c.log);
  }
}

// The groups are runs of four: 1 to 4, 5 to 8 and so on. A full group stays lit, and pressing one
// tile four times does not fill it.
TEST(GroupBoard, APressInAnotherGroupPutsOutAnUnfinishedOne) {
  const struct {
    const char* flags;
    std::vector<int> presses;
    std::vector<int> lit;
  } cases[] = {
      {"", {1, 2, 3, 5}, {5}},    {"", {4, 2, 3, 1, 5, 6, 9}, {1, 2, 3, 4, 9}},
      {"", {1, 1, 1, 1, 5}, {5}}, {"", {1, 2, 5, 1}, {1}},  // Pressed again while it is going out.
      {"openmatch", {1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.presses));
    Bench bench("buzzlec1", "puz.s", 16, c.flags);
    bench.wait(100);
    bench.press(c.presses);
    bench.wait(100);
    EXPECT_EQ(bench.lit(), c.lit);
  }
}

TEST(GroupBoard, AllLitItOffersItsItem) {
  Bench bench("buzzlec1", "puz.s", 16);
  bench.wait(100);
  // The press on 13 puts out tile 1, which is why 1 is pressed again later to fill its group.
  bench.press({1, 13, 14, 15, 16, 4, 3, 2, 1, 9, 10, 11, 12, 5, 6, 7, 8});
  bench.wait(499);
  EXPECT_THAT(bench.log, IsEmpty());
  bench.wait(1);
  EXPECT_THAT(bench.log, ElementsAre("openmatch", "clip symbolframe", "offer object7", "advert"));
}

TEST(FlowerGrid, TheLightMovesOnlyToANeighbour) {
  Bench bench("puzzlee4", "z", 16);
  bench.wait(0);
  // Cell 5 follows cell 4 in number, but starts the next row; cell 7 is diagonal.
  const std::pair<int, int> pressedAndLit[] = {{1, 4}, {5, 4}, {7, 4}, {4, 4}, {8, 8},
                                               {9, 8}, {7, 7}, {3, 3}, {4, 4}};
  for (const auto& [pressed, lit] : pressedAndLit) {
    bench.press({pressed});
    EXPECT_THAT(bench.lit(), ElementsAre(lit)) << pressed;
  }
}

TEST(FlowerGrid, EachRowShowsItsPartOfTheCodeAndTheGridReportsOnce) {
  for (const int seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    Bench bench("puzzlee4", "z", 16, "", seed);
    bench.wait(0);
    std::vector<int> code(4);
    for (const int cell : {3, 2, 1, 5, 6, 7, 8, 4, 8, 12, 11, 10, 9, 13, 14, 15, 16, 15, 14, 13}) {
      EXPECT_EQ(bench.holds("opensymbol"), code[3] != 0);
      bench.press({cell});
      // Frames above 2 are code symbols, and (cell - 1) / 4 is the row counted from 0, so cell 7
      // belongs to row 1. The walk goes on after the last row is found, which shows that the
      // report is not repeated.
      if (bench.tile(cell).frame() > 2) code[(cell - 1) / 4] = bench.tile(cell).frame();
      bench.wait(300);
    }
    EXPECT_EQ(code, bench.genArray());
    EXPECT_THAT(bench.log, ElementsAre("opensymbol", "advert"));
  }
}

}  // namespace
}  // namespace toffle
