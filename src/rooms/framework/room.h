// What all seven rooms are: flags, scripted clips and puzzle widgets on a clip, a level clock, and an end.
#pragma once

#include <map>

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

using Step = std::function<void(const Cue&)>;
using Steps = std::vector<Step>;
// What a scripted clip does each time it shows a frame. It keeps no state: that is all in the room's flags.
using Script = std::map<int, Steps>;

void run(const Steps& steps, const Cue& cue);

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
  void offer(Clip& pickup) override;
  nature::randomNumber& random() override { return shell.random; }
  void interAdFun() override { shell.interAdFun(); }

  virtual bool taken(const Clip& pickup) const = 0;
  // The press on a use target.
  virtual void hitfunction(Clip& target) = 0;

  // Ends the level, once: the level-complete page follows half a second later.
  void handOff(HandOff order);

 protected:
  // Defines the scripted clips and the widgets. `classes` must outlive the room.
  Room(Clip& roomClip, Mainclass& document, int level, const std::vector<ClipClass>& classes);

  // The press on a pickup.
  virtual void take(Clip& pickup) = 0;

  void startLevel();
  // Applies the rules in order, so the last one that holds decides.
  void restore(const std::vector<Restore>& rules) const;

 private:
  void tweeningFunc();

  int level_;
  bool ended_ = false;
};

}  // namespace toffle
