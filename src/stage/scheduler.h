// The stage's clock: delays, intervals and tweens. Time moves only when it is told to.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace toffle {

using Action = std::function<void()>;
using Millis = double;
// The handle of a delay or an interval. Zero is never a live one.
using TimerId = std::uint64_t;

class Scheduler {
 public:
  using Owner = const void*;

  struct Goal {
    double* value;
    double target;
  };

  Millis now() const { return now_; }

  TimerId after(Owner owner, Millis delay, Action action);
  TimerId every(Owner owner, Millis period, Action action);
  void cancel(TimerId id);
  // A value that is being tweened already is taken over, and the completion of its old tween is dropped.
  void tween(Owner owner, const std::vector<Goal>& goals, Millis duration, Action done);
  // Ends the owner's tweens where they are, without their completions.
  void stopTweens(Owner owner);
  // Ends everything that the owner started.
  void release(Owner owner);

  // Runs all that falls due up to `time`. What is due together runs in the order in which it was started.
  void advanceTo(Millis time);
  // When the next delay or interval falls due or the next tween ends.
  std::optional<Millis> nextDue() const;
  bool tweening() const { return !tracks_.empty(); }

 private:
  struct Timer {
    Owner owner;
    Millis period;  // Zero for a delay.
    Action action;
  };

  struct Track {
    Owner owner;
    Goal goal;
    double from;
    Millis start;
    Millis end;
    TimerId completion;
  };

  TimerId start(Millis delay, Timer timer);
  void moveTo(Millis time);
  void dropTracks(const std::function<bool(const Track&)>& matches);

  Millis now_ = 0;
  TimerId lastId_ = 0;
  std::map<std::pair<Millis, TimerId>, Timer> timers_;
  std::vector<Track> tracks_;
};

}  // namespace toffle
