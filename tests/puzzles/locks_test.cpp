/*
 * Runs the dial locks and the button sequences on Bench, largely as tables whose rows give the
 * presses and the frames or log they must lead to. Dials and buttons are read by their frames, and
 * a solution by the flags and log entries it leaves. The waits matter: a lock takes no press
 * before its set-up is over, and some report only after a delay.
 */
#include "bench.h"

namespace toffle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Log = std::vector<std::string>;

TEST(DialLock, ADialWaitsForItsSetUpAndThenGoesRoundItsStates) {
  const struct {
    const char* widget;
    const char* dials;
    Millis setUp;
    std::vector<int> shown;  // At the start, and after each press.
  } cases[] = {
      {"canpu1", "s", 100, {1, 2, 3, 4, 1}},
      {"cansol1", "s", 100, {1, 2, 3, 4, 2}},
      {"puzzleb2", "z", 300, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}},
      {"puzzlee5", "z", 0, {3, 4, 5, 6, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widget);
    Bench bench(c.widget, c.dials, 4);
    // Comes before the set-up and must be ignored, or dial 3 would be one state ahead in the first
    // comparison.
    bench.press({3});
    bench.wait(c.setUp);
    for (const int frame : c.shown) {
      EXPECT_THAT(bench.frames(), ElementsAre(c.shown[0], c.shown[0], frame, c.shown[0]));
      bench.press({3});
    }
  }
}

// Entry k of `presses` is how often dial k is pressed. The solution is first set without the
// guard, and a full second must pass in silence. Once the guard holds, turning dial 1 a whole
// round brings it back to the solution, which reports; ten presses do that for puzzleb2.
TEST(DialLock, ReportsOnceInOrderAndOnlyUnderItsGuard) {
  const struct {
    const char* widget;
    const char* dials;
    int states;
    std::vector<int> presses;
    const char* otherGuards;
    const char* guard;
    Log atOnce;
    Millis delay;
    Log inTheEnd;
  } cases[] = {
      {"puzzleb2",
       "z",
       10,
       {5, 2, 7, 1},
       "k17 k18 k20",
       "k19",
       {},
       300,
       {"opennumber", "freefun2", "view s4", "advert"}},
      {"puzzlee5", "z", 4, {2, 0, 3, 1}, "", "opensymbol", {}, 300, {"openchocky", "view s12", "advert"}},
      {"cansol1",
       "s",
       3,
       {1, 2, 2, 1},
       "",
       "cl1",
       {"zoom out", "advert"},
       500,
       {"zoom out", "advert", "open1", "clip baseImage.cu1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widget);
    Bench bench(c.widget, c.dials, 4, c.otherGuards);
    bench.wait(300);
    for (int k = 1; k <= 4; ++k) bench.pressTimes(k, c.presses[k - 1]);
    bench.flags.emplace_back(c.guard);
    bench.wait(1000);
    EXPECT_THAT(bench.log, IsEmpty());

    bench.pressTimes(1, 2 * c.states);  // The second time round it no longer answers.
    bench.wait(c.delay - 1);
    EXPECT_EQ(bench.log, c.atOnce);
    bench.wait(1);
    EXPECT_EQ(bench.log, c.inTheEnd);
  }
}

TEST(DialLock, ASuccessIsLostWithItsView) {
  Bench bench("puzzleb1", "z", 8, "ph8");
  bench.wait(300);
  bench.press({2, 3, 3, 4, 4, 5, 5, 6, 6, 6, 8, 8});
  // The dials stop answering as soon as the lock is solved, so this proves that a report is
  // pending before the view is removed.
  ASSERT_FALSE(bench.tile(1).tappable());
  bench.leave();
  bench.wait(1000);
  EXPECT_THAT(bench.log, IsEmpty());
}

TEST(DialLock, AShuffledStartHasOneDialOnEachOfTheFirstThreeStates) {
  Bench bench("puzzlee2", "z", 9);
  bench.wait(0);
  EXPECT_THAT(bench.frames(), UnorderedElementsAre(1, 2, 3, 4, 4, 4, 4, 4, 4));
}

// A wrong press puts the run out and lights itself alone, so 1, 2, 2 leaves only 2. Without ph9
// the sixth press counts as wrong. With ph9 but not ph8 all six light up without a report, and the
// next press starts over.
TEST(SequenceLock, LightsTheRunSoFarAndStartsOverOnAWrongPress) {
  const Log solved{"ph22", "freefun2", "clip escapeway", "advert"};
  const struct {
    const char* flags;
    std::vector<int> presses;
    std::vector<int> lit;
    Log log;
  } cases[] = {
      {"ph8 ph9", {1, 2, 3}, {1, 2, 3}, {}},
      {"ph8 ph9", {1, 2, 2}, {2}, {}},
      {"ph8 ph9", {1, 2, 3, 1, 2}, {2}, {}},  // A wrong press of the first button starts no run.
      {"ph8 ph9", {4, 1}, {1}, {}},
      {"ph8 ph9", {4, 1, 2, 3, 4, 5, 6, 3}, {1, 2, 3, 4, 5, 6}, solved},
      {"ph8", {1, 2, 3, 4, 5, 6}, {6}, {}},
      {"ph9", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {}},
      {"ph9", {1, 2, 3, 4, 5, 6, 3}, {3}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags + testing::PrintToString(c.presses));
    Bench bench("puzzled1", "s", 6, c.flags);
    bench.wait(100);
    bench.press(c.presses);
    EXPECT_EQ(bench.lit(), c.lit);
    EXPECT_EQ(bench.log, c.log);
  }
}

// The count of each bell must match exactly: ten rings instead of nine fail, and so does one ring
// on the bell that should stay silent. The glow of the first and last bells stands for the opened
// state.
TEST(SequenceLock, TheBellsCountEveryRing) {
  const struct {
    const char* flags;
    std::vector<int> rings;
    bool opens;
  } cases[] = {
      {"cl5", {1, 9, 0, 7, 1, 9, 9, 5}, true},   {"", {1, 9, 0, 7, 1, 9, 9, 5}, false},
      {"cl5", {1, 10, 0, 7, 1, 9, 9, 5}, false}, {"cl5", {1, 9, 1, 7, 1, 9, 9, 5}, false},
      {"cl5", {1, 9, 0, 7, 1, 9, 8, 5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags + testing::PrintToString(c.rings));
    Bench bench("canpu5", "s", 8, c.flags);
    bench.wait(100);
    for (int k = 1; k <= 8; ++k) bench.pressTimes(k, c.rings[k - 1]);
    bench.wait(300);
    EXPECT_EQ(bench.holds("open5"), c.opens);
    EXPECT_EQ(bench.tile(1).glow.has_value(), c.opens);
    EXPECT_EQ(bench.tile(8).glow.has_value(), c.opens);
  }
}

}  // namespace
}  // namespace toffle
