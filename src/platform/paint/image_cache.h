// Keeps the pictures that were shown last decoded, within a budget.
#pragma once

#include <compare>
#include <map>

#include "platform/paint/image.h"

namespace toffle {

class ImageCache {
 public:
  static constexpr size_t kBudget = size_t{100} << 20;

  // Decodes, on all cores, whatever the list needs, and makes room by dropping what was used longest ago.
  // Images handed out before this call may be gone after it.
  void prepare(const DrawList& list);
  // A prepared picture, halved `level` times.
  const Image& image(std::uint64_t pictureId, int level);
  const Image& halo(std::uint64_t pictureId, int level, const Glow& glow, int spread);

  size_t bytesHeld() const;

 private:
  struct Variant {
    int level = 0;
    int spread = 0;
    std::uint32_t colour = 0;
    int strength = 0;

    auto operator<=>(const Variant&) const = default;
  };

  struct Entry {
    std::map<Variant, Image> images;
    std::uint64_t lastUse = 0;
  };

  std::map<std::uint64_t, Entry> entries_;
  std::uint64_t uses_ = 0;
};

}  // namespace toffle
