/*
 * Serves decoded, halved and haloed pictures to the painting thread while one worker thread
 * decodes others ahead. A frame starts with prepare, which sees that each picture has a level to
 * draw from; image and halo then derive what is missing and store it in entries_. The worker takes
 * from jobs_ and leaves results in done_, and takeDone, under mutex_, moves those into entries_,
 * which the worker itself does not touch. pending_ reserves bytes for jobs before their images
 * exist, so held counts them against kBudget.
 */
#include "platform/paint/image_cache.h"

#include <algorithm>

#include "platform/paint/parallel.h"

namespace toffle {
namespace {

// Sides round up, so they never shrink to 0. For 100 by 50 and level 2: 5000 + 1250 + 325 pixels,
// or 26300 bytes.
size_t bytesOfLevels(int width, int height, int level) {
  size_t bytes = 0;
  for (int halvings = 0; halvings <= level; ++halvings, width = (width + 1) / 2, height = (height + 1) / 2)
    bytes += static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(Pixel);
  return bytes;
}

size_t bytesOfLevel(int width, int height, int level) {
  for (int halvings = 0; halvings < level; ++halvings) width = (width + 1) / 2, height = (height + 1) / 2;
  return static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(Pixel);
}

}  // namespace

bool ImageCache::Entry::reaches(int level) const {
  return std::any_of(images.begin(), images.end(), [level](const auto& held) {
    return held.first.spread == 0 && held.first.level <= level;
  });
}

int ImageCache::Entry::coarserThan(int level) const {
  int coarser = -1;
  for (const auto& [variant, image] : images) {
    if (variant.spread == 0 && variant.level > level && (coarser < 0 || variant.level < coarser))
      coarser = variant.level;
  }
  return coarser;
}

ImageCache::~ImageCache() {
  {
    // Set under the lock, or the worker could miss the wake-up between its check and its sleep. It
    // finishes the job at hand before it stops.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::vector<int> ImageCache::prepare(const std::vector<Wish>& frame, bool moving) {
  struct Band {
    const Picture* picture;
    size_t index;
    Image* image;
  };
  std::vector<Band> bands;
  std::vector<int> levels;
  std::vector<Wish> soon;
  const std::lock_guard lock(mutex_);
  takeDone();
  lastList_ = ++uses_;
  size_t halvings = 0;
  std::set<std::pair<std::uint64_t, int>> halved;
  for (const auto& [picture, level] : frame) {
    Entry& entry = entries_[picture->id];
    entry.lastUse = lastList_;
    int drawn = level;
    if (!entry.reaches(level)) {
      const int coarser = moving ? entry.coarserThan(level) : -1;
      if (coarser >= 0) {
        drawn = coarser;
        soon.push_back({picture, level});
      } else {
        // Map nodes stay put, so the bands can point at this image. The loop below that frees
        // space spares it, because its lastUse is lastList_. A second wish for the same picture
        // finds it here.
        Image& image = entry.images[Variant{}] = Image(picture->width, picture->height);
        made_.decoded += image.size() * sizeof(Pixel);
        for (size_t index = 0; index < picture->bands.size(); ++index)
          bands.push_back({picture, index, &image});
      }
    }
    // Sets aside room for levels 1 to `drawn`, which image makes later. The full size is
    // subtracted because held counts it already when it is here.
    if (!entry.images.contains(Variant{drawn}) && halved.insert({picture->id, drawn}).second) {
      halvings += bytesOfLevels(picture->width, picture->height, drawn) -
                  bytesOfLevels(picture->width, picture->height, 0);
    }
    levels.push_back(drawn);
  }

  // What is decoded here now need not wait for the worker. What it is decoding already it throws away.
  std::erase_if(jobs_, [this](const Job& job) {
    const auto entry = entries_.find(job.id);
    const bool decoded = entry != entries_.end() && entry->second.reaches(job.level);
    if (decoded) pending_.erase(job.id);
    return decoded;
  });
  // The frame comes first: what was wished gives way to it, and what is still to be decoded ahead last.
  while (held() + halvings > kBudget) {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    // Pictures outside the frame go first, then queued jobs from the back, the least urgent end.
    // When neither is left, the frame may go over the budget.
    if (oldest->second.lastUse != lastList_) {
      entries_.erase(oldest);
    } else if (!jobs_.empty()) {
      pending_.erase(jobs_.back().id);
      wished_.erase(jobs_.back().id);
      jobs_.pop_back();
    } else {
      break;
    }
  }
  parallelFor(bands.size(),
              [&](size_t i) { decodeBand(*bands[i].picture, bands[i].index, *bands[i].image); });
  // Each wish goes to the front of the queue, so going backwards leaves them in frame order: for A
  // and B it adds B, then A.
  for (auto wish = soon.rbegin(); wish != soon.rend(); ++wish) wishSoon(*wish);
  return levels;
}

void ImageCache::wishSoon(const Wish& wish) {
  const std::uint64_t id = wish.picture->id;
  if (pending_.contains(id)) return;
  const size_t bytes = bytesOfLevel(wish.picture->width, wish.picture->height, wish.level);
  wished_.insert(id);
  if (!makeRoom(bytes, wished_)) return;
  pending_[id] = bytes;
  jobs_.push_front({id, *wish.picture, wish.level});
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  wake_.notify_one();
}

void ImageCache::prepareAhead(const std::vector<Wish>& wishes) {
  const std::lock_guard lock(mutex_);
  takeDone();
  std::set<std::uint64_t> wished;
  std::deque<Job> jobs;
  for (const Wish& wish : wishes) {
    const std::uint64_t id = wish.picture->id;
    const auto entry = entries_.find(id);
    // Inserted even when nothing needs decoding, so that makeRoom below spares a wished picture
    // that is here already.
    if (!wished.insert(id).second || (entry != entries_.end() && entry->second.reaches(wish.level))) continue;
    if (pending_.contains(id)) {
      const auto queued =
          std::find_if(jobs_.begin(), jobs_.end(), [id](const Job& job) { return job.id == id; });
      // One that is being decoded now is left to finish.
      if (queued == jobs_.end()) continue;
      // A queued level 1 also serves a wish for level 2, by halving; a queued level 2 cannot serve
      // level 1 and is replaced. The moved job keeps its id, which the loop over jobs_ below still
      // reads.
      if (queued->level <= wish.level) {
        jobs.push_back(std::move(*queued));
        continue;
      }
      pending_.erase(id);
    }
    const size_t bytes = bytesOfLevel(wish.picture->width, wish.picture->height, wish.level);
    if (!makeRoom(bytes, wished)) {
      wished.erase(id);
      continue;
    }
    pending_[id] = bytes;
    jobs.push_back({id, *wish.picture, wish.level});
  }
  // Frees what was reserved for queued jobs that are no longer wished. A job being decoded is not
  // in jobs_ and keeps its bytes until takeDone.
  for (const Job& job : jobs_) {
    if (!wished.contains(job.id)) pending_.erase(job.id);
  }
  jobs_ = std::move(jobs);
  wished_ = std::move(wished);
  if (jobs_.empty()) return;
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  wake_.notify_one();
}

void ImageCache::finishAhead() {
  std::unique_lock lock(mutex_);
  // The queue is already empty while the last job is being decoded, hence the check of working_
  // too.
  idle_.wait(lock, [this] { return jobs_.empty() && !working_; });
  takeDone();
}

void ImageCache::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    working_ = true;
    lock.unlock();

    Done done{job.id, job.level, Image(job.picture.width, job.picture.height)};
    for (size_t band = 0; band < job.picture.bands.size(); ++band) decodeBand(job.picture, band, done.image);
    for (int level = 1; level <= job.level; ++level) done.image = halved(done.image);

    lock.lock();
    // Stored under the same lock that clears working_, so finishAhead finds the result when it
    // wakes.
    done_.push_back(std::move(done));
    working_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

void ImageCache::takeDone() {
  for (Done& done : done_) {
    pending_.erase(done.id);
    if (!wished_.contains(done.id)) continue;
    const auto [entry, fresh] = entries_.try_emplace(done.id);
    // A new entry counts as used after the last list, so older pictures are dropped before it.
    if (fresh) entry->second.lastUse = ++uses_;
    if (!entry->second.reaches(done.level)) entry->second.images[Variant{done.level}] = std::move(done.image);
  }
  done_.clear();
}

// Drops whole entries, halvings and halos included, and may free more than `bytes`. When it gives
// false, what it dropped on the way stays dropped.
bool ImageCache::makeRoom(size_t bytes, const std::set<std::uint64_t>& spared) {
  while (held() + bytes > kBudget) {
    auto oldest = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->second.lastUse == lastList_ || spared.contains(entry->first)) continue;
      if (oldest == entries_.end() || entry->second.lastUse < oldest->second.lastUse) oldest = entry;
    }
    if (oldest == entries_.end()) return false;
    entries_.erase(oldest);
  }
  return true;
}

bool ImageCache::holds(std::uint64_t pictureId, int level) const {
  const auto entry = entries_.find(pictureId);
  return entry != entries_.end() && entry->second.images.contains(Variant{level});
}

// Recurses to the nearest finer level: with only level 1 held, level 3 makes 2 and then 3, and
// keeps both. That level or a finer one must be here, which prepare sees to.
const Image& ImageCache::image(std::uint64_t pictureId, int level) {
  auto& images = entries_.at(pictureId).images;
  const Variant variant{level};
  if (!images.contains(variant)) {
    Image& made = images[variant] = halved(image(pictureId, level - 1));
    made_.halved += made.size() * sizeof(Pixel);
  }
  return images.at(variant);
}

const Image& ImageCache::halo(std::uint64_t pictureId, int level, const Glow& glow, int spread) {
  auto& images = entries_.at(pictureId).images;
  // Strength is cut to sixteenths, so 1.25 and 1.3 both give 20 and share one halo.
  const Variant variant{level, spread, glow.colour, static_cast<int>(glow.strength * 16)};
  if (!images.contains(variant)) {
    Image& made = images[variant] = haloOf(image(pictureId, level), glow, spread);
    made_.haloed += made.size() * sizeof(Pixel);
  }
  return images.at(variant);
}

size_t ImageCache::bytesHeld() const {
  const std::lock_guard lock(mutex_);
  return held();
}

size_t ImageCache::held() const {
  size_t bytes = 0;
  for (const auto& [id, entry] : entries_) {
    for (const auto& [variant, image] : entry.images) bytes += image.size() * sizeof(Pixel);
  }
  for (const auto& [id, pending] : pending_) bytes += pending;
  return bytes;
}

}  // namespace toffle
