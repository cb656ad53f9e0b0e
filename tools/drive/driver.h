// Plays the real game without a window, on a virtual clock, and only as a player can. See docs/driver.md.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/native/settings_file.h"
#include "platform/headless/headless_platform.h"
#include "platform/paint/painter.h"
#include "shell/mainclass.h"

namespace toffle {

// A command that cannot be carried out. It has changed nothing.
class DriveError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A clip that answers a press or a click, and that a finger can reach now.
struct Target {
  const Clip* clip;
  std::string path;
  Point point;  // Reaches it.
  Rect bounds;  // Its touch area on screen.
};

// The names from the document down to the clip, joined by dots.
std::string pathOf(const Clip& clip);

class Driver {
 public:
  struct Options {
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder;  // Without one, nothing outlives the driver.
    Settings settings = loadSettings({});
  };

  explicit Driver(const Options& options);

  // A path matches a clip that bears its last name and has the earlier ones among its ancestors, in order.
  std::vector<const Clip*> clips(const std::string& path) const;
  // Those that match the path, or all.
  std::vector<Target> targets(const std::string& path = {}) const;
  // The one target that matches.
  Target target(const std::string& path) const;

  void tap(const std::string& path) { touch(target(path).point); }
  void touch(Point point);
  void wait(Millis time);
  void back();
  void setForeground(bool active);
  void shot(const std::filesystem::path& file, int width = 1147, int height = 659);

  RoomState room() const { return game.bgClip ? game.bgClip->state() : RoomState{}; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // The commands that replay the touches, waits, back keys and trips to the background so far.
  const std::vector<std::string>& script() const { return script_; }

 private:
  TemporaryFolder scratch_;
  std::filesystem::path dataFolder_;
  Painter painter_;
  std::vector<std::string> script_;

 public:
  HeadlessPlatform platform;
  const Mainclass game;
};

}  // namespace toffle
