#include "nature/random_number.h"

#include <cmath>

namespace toffle::nature {

std::vector<int> randomNumber::generateRandom(int a, int b) {
  std::vector<int> pool;
  for (std::int64_t value = a; value <= b; ++value) pool.push_back(static_cast<int>(value));
  std::vector<int> order;
  while (!pool.empty()) {
    // Not a standard distribution, because those differ between libraries and a seed must replay anywhere.
    const double uniform = std::ldexp(static_cast<double>(engine_() >> 11), -53);
    const auto pick = pool.begin() + std::lround(uniform * static_cast<double>(pool.size() - 1));
    order.push_back(*pick);
    pool.erase(pick);
  }
  return order;
}

}  // namespace toffle::nature
