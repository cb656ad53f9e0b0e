// What all seven rooms are: flags, scripted clips and puzzle widgets on a clip, a level clock, and an end.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "puzzles/puzzle_host.h"
#include "rooms/framework/flags.h"
#include "shell/mainclass.h"

namespace toffle {

class Room;

// Where a step runs: its room, and the clip whose script it belongs to. That clip owns the step's delays.
struct Cue {
  Room& room;
  Clip& clip;
};

// What a step shows at once, if it does: a view of the room, or a frame of a clip, which is the clip whose
// script the step is in unless `path` names another in the room.
struct Sight {
  std::string view;
  std::string path;
  int frame = 0;
};

// One thing that a script or a rule does. It carries the flags that it and the steps inside it name, so that
// the room can check them all as it is built instead of when the step first runs.
class Step {
 public:
  using Action = std::function<void(const Cue&)>;

  // A step of the level's own that names no flag.
  template <class Callable, class = std::enable_if_t<std::is_invocable_v<const Callable&, const Cue&>>>
  Step(Callable action) : action_(std::move(action)) {}
  // `flags` are names with spaces between, each of which may follow a "!". So are `offers`, the pickups that
  // the step may offer, so that the room knows what each view can give before it is shown.
  Step(Action action, std::string flags, std::string offers = {}, Sight shows = {})
      : action_(std::move(action)),
        flags_(std::move(flags)),
        offers_(std::move(offers)),
        shows_(std::move(shows)) {}

  void operator()(const Cue& cue) const { action_(cue); }
  const std::string& flags() const { return flags_; }
  const std::string& offers() const { return offers_; }
  const Sight& shows() const { return shows_; }

 private:
  Action action_;
  std::string flags_;
  std::string offers_;
  Sight shows_;
};

using Steps = std::vector<Step>;
// What a scripted clip does each time it shows a frame. It keeps no state: that is all in the room's flags.
using Script = std::map<int, Steps>;

void run(const Steps& steps, const Cue& cue);
// Every flag that the steps name, with spaces between.
std::string flagsOf(const Steps& steps);
// Every pickup that the steps may offer, with spaces between.
std::string offersOf(const Steps& steps);

struct ClipClass {
  std::string key;  // Its class in the art.
  Script script;
};

// In every view, while `when` holds, the clip at `path` is put on `frame` if it stands there.
struct Restore {
  static constexpr int kHidden = 0;

  std::string when;
  std::string path;
  int frame;
  std::string onlyIn;  // View labels with spaces between. Empty for all.
};

// Which comes first as a level ends: saving, or computing the score.
enum class HandOff { SaveFirst, ScoreFirst };

class Room : public BuiltInRoom, public PuzzleHost {
 public:
  Clip& clip;
  Mainclass& shell;
  Flags flags;

  RoomState state() const override { return {.view = clip.label(), .flags = flags.thoseSet()}; }

  bool holds(std::string_view condition) const override { return flags.hold(condition); }
  void set(const std::string& flag) override { flags.set(flag); }
  // A path that no view has is an ArtMismatch.
  Clip* find(std::string_view path) const override;
  void showView(const std::string& label) override { clip.show(label); }
  // A press on the hotspot shows the view. `label` must outlive the hotspot.
  void leadTo(Clip& hotspot, const std::string& label);
  void offer(Clip& pickup) override;
  nature::randomNumber& random() override { return shell.random; }
  void interAdFun() override { shell.interAdFun(); }

  virtual bool taken(const Clip& pickup) const = 0;
  // A copy of a pickup, one that this view does not offer, twinkles while a press on its place leads to a
  // view that offers the pickup itself: there it can be taken now. Every other copy stays still.
  void twinkleCopy(Clip& copy) const;
  // The same for every copy in the view. A room calls it once a view is set up.
  void twinkleCopies() const;
  // The press on a use target.
  virtual void hitfunction(Clip& target) = 0;

  // Ends the level, once: the level-complete page follows half a second later.
  void handOff(HandOff order);

 protected:
  // Declares the flags, which are all the room has, and defines the scripted clips and the widgets, checking
  // the flags that they name. `classes` must outlive the room.
  Room(Clip& roomClip, Mainclass& document, int level, std::string_view flagNames,
       const std::vector<ClipClass>& classes);

  // A flag that a table names and the room does not declare is an error, which names the table and the flag.
  // A room checks all its tables as it is built, so that a mistyped flag cannot wait for its branch to run.
  void check(const std::string& table, std::string_view condition) const;
  void check(const std::string& table, const Steps& steps) const { check(table, flagsOf(steps)); }
  void check(const std::vector<Restore>& rules) const;

  // The press on a pickup.
  virtual void take(Clip& pickup) = 0;
  // The pickups that the steps of the view itself may offer, with spaces between.
  virtual std::string offersOfView(const std::string& /*label*/) const { return {}; }

  void startLevel();
  // Applies the rules in order, so the last one that holds decides.
  void restore(const std::vector<Restore>& rules) const;

 private:
  void tweeningFunc();
  // The pickups that a frame of the room may offer: its view's and those of the clips that stand on it.
  const std::set<std::string, std::less<>>& offeredOn(int frame) const;
  bool isPickup(const Clip& clip) const;

  int level_;
  const std::vector<ClipClass>& classes_;
  mutable std::map<int, std::set<std::string, std::less<>>> offeredOn_;
  mutable std::optional<std::set<std::string, std::less<>>> pickups_;
  bool ended_ = false;
};

}  // namespace toffle
