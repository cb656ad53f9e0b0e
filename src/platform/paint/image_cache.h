// Keeps the pictures that were shown last decoded, and those that may be shown next, within a budget.
#pragma once

#include <compare>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/paint/image.h"

namespace toffle {

class ImageCache {
 public:
  // Of the 128 MB that decoded pictures may take, a little is left for the halos and halvings that a frame
  // makes as it is painted.
  static constexpr size_t kBudget = 126'000'000;

  // A picture that is to be shown, halved `level` times.
  struct Wish {
    const Picture* picture;
    int level;
  };

  ImageCache() = default;
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;
  ~ImageCache();

  // Decodes, on all cores, whatever the frame needs, and makes room for that and for its halvings by dropping
  // what was used longest ago. Images handed out before this call may be gone after it. Gives the level at
  // which to draw each wish: while the frame is `moving`, a picture that is held only more halved is drawn
  // from that, and the thread ahead decodes it finer for the frames to come, so that no frame waits.
  std::vector<int> prepare(const std::vector<Wish>& frame, bool moving = false);
  // Has the wished pictures decoded and halved on a thread of its own, in their order, as far as the budget
  // leaves room beside the last list. Only the wished level is kept. Each call replaces the wishes of the
  // last.
  void prepareAhead(const std::vector<Wish>& wishes);
  // Waits until the work ahead is done.
  void finishAhead();
  // Whether a picture is decoded and halved `level` times already.
  bool holds(std::uint64_t pictureId, int level) const;
  // A prepared picture, halved `level` times.
  const Image& image(std::uint64_t pictureId, int level);
  const Image& halo(std::uint64_t pictureId, int level, const Glow& glow, int spread);

  // With what is being decoded ahead.
  size_t bytesHeld() const;

  // What the painting thread itself has made so far, in bytes, rather than found made ahead.
  struct Made {
    size_t decoded = 0;
    size_t halved = 0;
    size_t haloed = 0;

    size_t total() const { return decoded + halved + haloed; }
  };
  Made madeInPaint() const { return made_; }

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

    // Whether the picture can be had halved `level` times without decoding it: that, or a finer level to
    // halve, is here.
    bool reaches(int level) const;
    // The finest level here that is more halved than `level`, or -1.
    int coarserThan(int level) const;
  };

  // A picture for the worker, with its own copy of the bytes, since the pack may go before it is done.
  struct Job {
    std::uint64_t id;
    Picture picture;
    int level;
  };

  struct Done {
    std::uint64_t id;
    int level;
    Image image;
  };

  void work();
  // Adds a wish to the worker's, first, if it fits. Needs the lock.
  void wishSoon(const Wish& wish);
  // Takes in what the worker has finished. Needs the lock.
  void takeDone();
  // Drops what was used longest ago until `bytes` more fit in the budget, sparing what the last list uses
  // and what is wished. False if they cannot fit.
  bool makeRoom(size_t bytes, const std::set<std::uint64_t>& spared);
  size_t held() const;

  std::map<std::uint64_t, Entry> entries_;
  std::uint64_t uses_ = 0;
  std::uint64_t lastList_ = 0;  // The use of the pictures of the last list.
  std::set<std::uint64_t> wished_;
  Made made_;

  // Shared with the worker.
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  std::map<std::uint64_t, size_t> pending_;  // Bytes of what is wished and not yet taken in, by picture.
  bool working_ = false;
  bool stopping_ = false;
  std::thread worker_;  // Started with the first wish.
};

}  // namespace toffle
