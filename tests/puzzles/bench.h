// One real widget on bare tiles, in a room that only writes down what it is asked to do.
#pragma once

#include <gmock/gmock.h>

#include "puzzles/puzzle_host.h"
#include "stage/stage.h"

namespace toffle {

class Bench : public PuzzleHost {
 public:
  // The widget is built, but no time has passed. `flagsSet` are those that hold from the start.
  Bench(const std::string& widgetClass, const std::string& tilePrefix, int tileCount,
        std::string_view flagsSet = {}, std::uint64_t seed = 1);

  void wait(Millis time) { stage_.advanceTo(stage_.now() + time); }
  void press(const std::vector<int>& tiles);
  void pressTimes(int k, int times) { press(std::vector(times, k)); }
  // As when the player leaves the view.
  void leave() { room_->child("widget").remove(); }

  Clip& tile(int k) const { return room_->child("widget." + tilePrefix_, k); }
  std::vector<int> frames() const;
  // The tiles that are not on their first frame.
  std::vector<int> lit() const;
  // Stands for whichever clip of the room the widget asks for.
  Clip& roomClip() const { return room_->child("other"); }

  bool holds(std::string_view condition) const override;
  void set(const std::string& flag) override { log.push_back(flags.emplace_back(flag)); }
  Clip* find(std::string_view path) const override;
  void showView(const std::string& label) override { log.push_back("view " + label); }
  void offer(Clip& pickup) override { log.push_back("offer " + pickup.name()); }
  nature::randomNumber& random() override { return random_; }
  void interAdFun() override { log.emplace_back("advert"); }
  void freefun(int removal) override { log.push_back(numbered("freefun", removal)); }
  void pbackfunction1() override { log.emplace_back("zoom out"); }
  std::vector<int> genArray() const override { return {5, 3, 6, 4}; }
  void awardPair(const PairsResult& result) override { log.push_back(numbered("prize ", result.prizeTile)); }

  std::vector<std::string> flags;
  mutable std::vector<std::string> log;

 private:
  std::string tilePrefix_;
  int tileCount_;
  nature::randomNumber random_;
  Stage stage_;
  Clip* room_;
};

}  // namespace toffle
