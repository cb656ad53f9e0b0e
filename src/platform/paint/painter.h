// Paints draw lists into memory, on all cores. The game therefore looks the same with any GPU or none, and in
// a screenshot.
#pragma once

#include "platform/paint/image_cache.h"

namespace toffle {

class Painter {
 public:
  // Brings the canvas up to date, with `screen` stretched over width by height pixels. Only what differs
  // from the last list is painted again. False if nothing did. While the list is `moving`, as in a zoom, a
  // picture that was decoded ahead more halved than the frame wants is drawn from that, and sharper once it
  // is ready or the list has stopped.
  bool paint(const DrawList& list, const Rect& screen, int width, int height, bool moving = false);

  // While the game is still: has the pictures of `prospects` decoded ahead, on a thread of its own, as this
  // canvas will need them. Each call replaces the wishes of the last.
  void prepareAhead(const DrawList& prospects);
  void finishAhead() { cache_.finishAhead(); }
  // What of the list would have to be decoded or halved to paint it on this canvas.
  std::vector<DrawOp> unready(const DrawList& list) const;

  const Image& canvas() const { return canvas_; }
  size_t decodedBytes() const { return cache_.bytesHeld(); }
  // What painting has had to decode, halve or blur itself so far, because it was not ready.
  ImageCache::Made madeInPaint() const { return cache_.madeInPaint(); }

 private:
  ImageCache cache_;
  Image canvas_;
  Rect screen_;
  DrawList painted_;
  std::vector<Rect> paintedAreas_;
  std::vector<bool> paintedSoft_;  // Drawn from a coarser level than it wants.
};

}  // namespace toffle
