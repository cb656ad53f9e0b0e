// A player for tests: the driver, with the moves that every level needs. It only ever taps and waits.
#pragma once

#include <nlohmann/json.hpp>

#include "drive/driver.h"

namespace toffle {

class Player : public Driver {
 public:
  // Starts on the play page.
  explicit Player(const Options& options);
  explicit Player(std::uint64_t seed = 1) : Player(Options{.seed = seed}) {}

  // Called before every tap, for whoever wants to watch a play-through.
  std::function<void(const Target&)> beforeTap;

  // Pages to the level, from the play page or the level page, and waits until it has started.
  void startLevel(int level);

  // Each of these waits for its target to come within reach, up to ten seconds, as a player would.
  // A touch area too small for a finger is an error.
  void press(const std::string& path);
  void press(std::initializer_list<std::string> paths);
  // Presses the dials `prefix`1, `prefix`2, ... until each shows its frame.
  void dial(const std::string& prefix, const std::vector<int>& frames);
  // Exchanges the tiles of a swap board until each shows its frame.
  void arrange(const std::string& prefix, const std::vector<int>& frames);
  // Pages the strip to the item and presses its icon.
  void select(int item);
  void use(int item, const std::string& target);
  // Opens the item's panel, presses the things in it, and closes it again.
  void examine(int item, std::initializer_list<std::string> paths, const std::string& closeButton);
  void waitFor(Page page);

  // The one visible clip that matches.
  const Clip& clip(const std::string& path) const;
  bool shown(const std::string& path) const;
  bool reachable(const std::string& path) const { return !targets(path).empty(); }
  bool flag(const std::string& name) const;
  std::string view() const { return room().view; }
  int interstitials() { return platform.requests(Advert::Interstitial); }
  // Each interstitial asked for so far, named by the press that came last before it (a puzzle's, for a press
  // on one of its parts), with " +<ms>" when it came that much later.
  std::vector<std::string> interstitialMoments();
  // What the save store holds on disk.
  nlohmann::json saved() const;

 private:
  void waitUntil(const std::function<bool()>& done, const std::string& what);
  Target await(const std::string& path);

  struct Press {
    std::string path;
    Millis time;
    int interstitialsBefore;
  };
  std::vector<Press> presses_;
};

}  // namespace toffle
