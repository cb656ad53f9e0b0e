// What every puzzle widget has: numbered tiles that answer presses, and a way to report success.
#pragma once

#include "puzzles/puzzle_host.h"

namespace toffle {

struct ClipFrame {
  std::string path;
  int frame = 0;
};

enum class AdvertTime { AfterEffect, AtOnce, Never };

// What a solved puzzle does to its room, in this order. The flag is first because the rest reads it.
struct Success {
  Millis delay = 0;
  std::string sets;
  int removal = 0;  // The `freefun` to call.
  ClipFrame shows;
  ClipFrame plays;
  std::string view;
  Millis viewDelay = 0;  // Leaving meanwhile only calls off the change of view.
  AdvertTime advert = AdvertTime::AfterEffect;
};

class Widget {
 public:
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget() = default;

  // Until this has run, no tile answers.
  virtual void setUp() { turnAllOn(); }

 protected:
  // Tile k is the child named `tilePrefix` and k, from 1.
  Widget(Clip& clip, PuzzleHost& host, std::string tilePrefix, size_t tileCount)
      : clip_(clip),
        host_(host),
        tileCount_(static_cast<int>(tileCount)),
        tilePrefix_(std::move(tilePrefix)) {}

  virtual void press(int k) = 0;

  Clip& tile(int k) const { return clip_.child(tilePrefix_, k); }
  std::vector<int> frames() const;
  void showAll(int frame) const;
  void turnOn(int k);
  void turnOff(int k) const { tile(k).off(Input::Press); }
  void turnAllOn();
  void turnAllOff() const;
  // A delayed success belongs to the widget: if the player leaves the view first, it never happens.
  void report(const Success& success);

  Clip& clip_;
  PuzzleHost& host_;
  const int tileCount_;

 private:
  void applyEffect(const Success& success);

  std::string tilePrefix_;
};

}  // namespace toffle
