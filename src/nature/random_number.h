// The random orders that puzzles start from.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace toffle::nature {

class randomNumber {
 public:
  explicit randomNumber(std::uint64_t seed) : engine_(seed) {}

  // The whole numbers from a to b, each once. The ends of the range tend to come late.
  std::vector<int> generateRandom(int a, int b);

  // A shuffled copy. An empty text at the front is a placeholder and is left out.
  template <class T>
  std::vector<T> randomize(const std::vector<T>& list) {
    int first = 0;
    if constexpr (std::is_same_v<T, std::string>) first = !list.empty() && list.front().empty() ? 1 : 0;
    std::vector<T> shuffled;
    for (const int index : generateRandom(first, static_cast<int>(list.size()) - 1))
      shuffled.push_back(list[index]);
    return shuffled;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace toffle::nature
