/*
 * Checks which values come back from shuffled ranges and lists, whatever their order, and how
 * often each value of a range comes first.
 */
#include "nature/random_number.h"

#include <gmock/gmock.h>

#include <map>

namespace toffle::nature {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Texts = std::vector<std::string>;

TEST(RandomNumber, GivesEachValueOnceAndDropsOnlyALeadingPlaceholder) {
  randomNumber random(1);
  EXPECT_THAT(random.generateRandom(3, 6), UnorderedElementsAre(3, 4, 5, 6));
  EXPECT_THAT(random.generateRandom(7, 7), UnorderedElementsAre(7));
  EXPECT_THAT(random.generateRandom(5, 4), IsEmpty());
  // The first text is dropped, while the same text in the last place stays.
  EXPECT_THAT(random.randomize(Texts{"", "a", ""}), UnorderedElementsAre("a", ""));
  EXPECT_THAT(random.randomize(Texts{""}), IsEmpty());
  EXPECT_THAT(random.randomize(Texts{}), IsEmpty());
}

TEST(RandomNumber, TheEndsOfARangeComeFirstHalfAsOften) {
  randomNumber random(1);
  std::map<int, int> firsts;
  for (int i = 0; i < 4000; ++i) ++firsts[random.generateRandom(1, 3).front()];
  // Of 4000 draws each end leads in a quarter and the middle in half. An even draw would give
  // about 1333 each and miss both marks.
  EXPECT_NEAR(firsts[1], 1000, 120);
  EXPECT_NEAR(firsts[2], 2000, 120);
}

}  // namespace
}  // namespace toffle::nature
