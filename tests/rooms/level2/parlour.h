#pragma once

#include <gmock/gmock.h>

#include "support/solutions/level2.h"

namespace toffle::level2 {

// A player who has just walked into level 2.
class ParlourTest : public testing::Test {
 protected:
  ParlourTest() { player.startLevel(2); }

  std::vector<int> strip() const { return player.room().strip; }
  int frame(const std::string& path) const { return player.clip(path).frame(); }

  Player player;
};

}  // namespace toffle::level2
