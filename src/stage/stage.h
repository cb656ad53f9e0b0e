// The stage holds the display tree and its clock. A platform feeds it time and the pointer, and draws its
// draw list.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "stage/clip.h"
#include "stage/draw_list.h"
#include "stage/scheduler.h"

namespace toffle {

class Stage {
 public:
  Stage();

  // An empty clip to add things to.
  Clip& root() const { return *root_; }

  // What the screen shows, stretched to fit it exactly: the stage's own area, unless a strip is added to it.
  Rect screen = kStageArea;

  Millis now() const { return scheduler_.now(); }
  void advanceTo(Millis time);
  // While a tween runs, the stage wants time at the screen's rate.
  bool tweening() const { return scheduler_.tweening(); }
  // Otherwise nothing changes before this moment, or before the next input.
  std::optional<Millis> nextDue() const { return scheduler_.nextDue(); }

  void pointerMove(Point point);
  void pointerDown(Point point);
  // Makes a click if the pointer is still on the clip that it pressed.
  void pointerUp(Point point);
  void pointerGone();
  bool handCursor() const;

  DrawList drawList() const { return drawListOf(*root_, screen); }
  // What one tap may bring into view besides: the other frames of the clips that a finger can tap and the
  // places that they lead to, each drawn where it stands now, and last what those places may come to show.
  // Each part comes in the order of the targets, or if `cheapestFirst`, cheapest tap first, counting only the
  // pictures that are not on screen already.
  DrawList prospects(bool cheapestFirst = false) const;

  // Where a tap on a clip may lead: a frame of a clip, or a close look if `frame` is zero.
  struct Lead {
    const Clip* clip;
    int frame;
    std::string look;
  };
  // By the clip that is tapped: those on stage now.
  const std::map<const Clip*, Lead>& leads() const { return leads_; }

 private:
  friend class Clip;

  Clip* clipUnder(std::optional<Point> point) const;
  void hover(std::optional<Point> point);
  static void deliver(Input input, Clip* target);
  void retire(std::unique_ptr<Clip> clip) { retired_.push_back(std::move(clip)); }
  void forget(const Clip& clip);

  Scheduler scheduler_;
  std::map<const Clip*, Lead> leads_;
  std::map<const Clip*, Clip::Foresight> foresights_;
  std::unique_ptr<Clip> root_;
  // Removed clips wait here until the event that removed them is over.
  std::vector<std::unique_ptr<Clip>> retired_;
  std::optional<Point> pointer_;
  Clip* hovered_ = nullptr;
  Clip* pressed_ = nullptr;
};

}  // namespace toffle
