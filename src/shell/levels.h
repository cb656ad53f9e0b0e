#pragma once

#include <array>

namespace toffle {

inline constexpr int kLevelCount = 13;
// The levels from here on are modules; those before are built in.
inline constexpr int kFirstModule = 8;

// One value for each level, by its number.
template <class T>
struct PerLevel {
  std::array<T, kLevelCount> values{};

  T& operator[](int level) { return values.at(level - 1); }
  const T& operator[](int level) const { return values.at(level - 1); }
};

}  // namespace toffle
