#include "platform/paint/image_cache.h"

#include <algorithm>
#include <vector>

#include "platform/paint/parallel.h"

namespace toffle {

void ImageCache::prepare(const DrawList& list) {
  struct Band {
    const Picture* picture;
    size_t index;
    Image* image;
  };
  std::vector<Band> bands;
  ++uses_;
  for (const DrawOp& op : list) {
    Entry& entry = entries_[op.pictureId];
    entry.lastUse = uses_;
    if (!entry.images.empty()) continue;
    Image& image = entry.images[Variant{}] = Image(op.picture->width, op.picture->height);
    for (size_t index = 0; index < op.picture->bands.size(); ++index)
      bands.push_back({op.picture, index, &image});
  }
  if (bands.empty()) return;

  while (bytesHeld() > kBudget) {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    if (oldest->second.lastUse == uses_) break;
    entries_.erase(oldest);
  }
  parallelFor(bands.size(),
              [&](size_t i) { decodeBand(*bands[i].picture, bands[i].index, *bands[i].image); });
}

const Image& ImageCache::image(std::uint64_t pictureId, int level) {
  auto& images = entries_.at(pictureId).images;
  const Variant variant{level};
  if (!images.contains(variant)) images[variant] = halved(image(pictureId, level - 1));
  return images.at(variant);
}

const Image& ImageCache::halo(std::uint64_t pictureId, int level, const Glow& glow, int spread) {
  auto& images = entries_.at(pictureId).images;
  const Variant variant{level, spread, glow.colour, static_cast<int>(glow.strength * 16)};
  if (!images.contains(variant)) images[variant] = haloOf(image(pictureId, level), glow, spread);
  return images.at(variant);
}

size_t ImageCache::bytesHeld() const {
  size_t bytes = 0;
  for (const auto& [id, entry] : entries_) {
    for (const auto& [variant, image] : entry.images) bytes += image.size() * sizeof(Pixel);
  }
  return bytes;
}

}  // namespace toffle
