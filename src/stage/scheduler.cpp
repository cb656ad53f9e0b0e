/*
 * Keeps timers sorted by due moment and then by id, and tracks that move doubles towards their
 * goals. advanceTo takes the timers in that order and brings the clock and the tracks to each due
 * moment before it runs the action, so an action sees the values of its own time. A tween's
 * completion is itself a timer, so a track and its timer have to be dropped together.
 */
#include "stage/scheduler.h"

#include <algorithm>

namespace toffle {
namespace {

double easeOut(double progress) { return 1 - (1 - progress) * (1 - progress); }

}  // namespace

TimerId Scheduler::start(Millis delay, Timer timer) {
  timers_.emplace(std::pair{now_ + std::max(0.0, delay), ++lastId_}, std::move(timer));
  return lastId_;
}

TimerId Scheduler::after(Owner owner, Millis delay, Action action) {
  return start(delay, {owner, 0, std::move(action)});
}

TimerId Scheduler::every(Owner owner, Millis period, Action action) {
  // A period of zero would mark the timer as a delay, and a tiny one would make advanceTo loop for
  // very long.
  period = std::max(1.0, period);
  return start(period, {owner, period, std::move(action)});
}

void Scheduler::cancel(TimerId id) {
  std::erase_if(timers_, [id](const auto& entry) { return entry.first.second == id; });
}

void Scheduler::tween(Owner owner, const std::vector<Goal>& goals, Millis duration, Action done) {
  for (const Goal& goal : goals)
    dropTracks([&](const Track& track) { return track.goal.value == goal.value; });
  // The timer is started even if `done` is empty, so that nextDue reports the tween's end.
  const TimerId completion = after(owner, duration, std::move(done));
  for (const Goal& goal : goals)
    tracks_.push_back({owner, goal, *goal.value, now_, now_ + duration, completion});
}

void Scheduler::dropTracks(const std::function<bool(const Track&)>& matches) {
  // The timers go first, because their ids are known only from the tracks erased below.
  for (const Track& track : tracks_) {
    if (matches(track)) cancel(track.completion);
  }
  std::erase_if(tracks_, matches);
}

void Scheduler::stopTweens(Owner owner) {
  dropTracks([owner](const Track& track) { return track.owner == owner; });
}

void Scheduler::release(Owner owner) {
  stopTweens(owner);
  std::erase_if(timers_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void Scheduler::moveTo(Millis time) {
  now_ = std::max(now_, time);
  for (const Track& track : tracks_) {
    // Halfway from 0 to 10 the value is already 7.5. From the end on the target is set exactly,
    // which also avoids dividing by a duration of zero.
    const double distance = track.goal.target - track.from;
    *track.goal.value =
        now_ >= track.end ? track.goal.target
                          : track.from + distance * easeOut((now_ - track.start) / (track.end - track.start));
  }
  std::erase_if(tracks_, [this](const Track& track) { return now_ >= track.end; });
}

void Scheduler::advanceTo(Millis time) {
  while (!timers_.empty() && timers_.begin()->first.first <= time) {
    auto entry = timers_.extract(timers_.begin());
    moveTo(entry.key().first);
    // A copy, because the action may cancel its own interval.
    const Action action = entry.mapped().action;
    if (entry.mapped().period > 0) {
      // Counted from the due moment, not from `time`: a period of 100 started at 0 runs at 100,
      // 200 and 300 when time jumps to 350. It is queued again before the action runs, under the
      // same id, so the action can cancel it.
      entry.key().first += entry.mapped().period;
      timers_.insert(std::move(entry));
    }
    if (action) action();
  }
  moveTo(time);
}

std::optional<Millis> Scheduler::nextDue() const {
  if (timers_.empty()) return std::nullopt;
  return timers_.begin()->first.first;
}

}  // namespace toffle
