/*
 * Checks how flags are declared, set, asked for and claimed. A range such as ph1-3 declares ph1,
 * ph2 and ph3, and using a name outside the declared ones throws logic_error.
 */
#include "rooms/framework/flags.h"

#include <gmock/gmock.h>

namespace toffle {
namespace {

using testing::ElementsAre;

TEST(Flags, ConditionsNeedEveryNameSetAndEveryBangedNameClear) {
  Flags flags;
  flags.declare("ph1-3 openswap n10");
  flags.set("ph2");
  flags.set("openswap");
  const struct {
    const char* condition;
    bool holds;
  } cases[] = {
      {"", true},         {"ph2", true},           {"ph1", false},  {"ph2 openswap", true},
      {"ph2 ph3", false}, {"openswap !n10", true}, {"!ph2", false}, {"  ph2   openswap ", true},
  };
  for (const auto& c : cases) EXPECT_EQ(flags.hold(c.condition), c.holds) << '"' << c.condition << '"';
  // ph2 was declared and set first, so the list follows neither order; it is alphabetical.
  EXPECT_THAT(flags.thoseSet(), ElementsAre("openswap", "ph2"));
}

// In "ph1 pj2" the clear ph1 already settles the answer, yet the names after it must still be
// checked.
TEST(Flags, AMistypedNameIsAnErrorEvenBehindAClearOne) {
  Flags flags;
  flags.declare("ph1-3");
  for (const char* condition : {"ph4", "ph1 pj2", "!ph0"}) {
    EXPECT_THROW(flags.hold(condition), std::logic_error) << condition;
  }
  EXPECT_THROW(flags.set("ph33"), std::logic_error);
  EXPECT_THROW(flags.claim("ph"), std::logic_error);
}

TEST(Flags, AClaimSucceedsOnce) {
  Flags flags;
  flags.declare("fr1");
  EXPECT_TRUE(flags.claim("fr1"));
  EXPECT_FALSE(flags.claim("fr1"));
  flags.set("fr1", false);
  EXPECT_TRUE(flags.claim("fr1"));
}

}  // namespace
}  // namespace toffle
