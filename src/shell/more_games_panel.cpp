// A list of the maker's other games, scrolled one entry at a time.
#include "shell/links.h"
#include "shell/pages.h"

namespace toffle {
namespace {

constexpr double kEntryHeight = 162;

// Grows, shrinks, rests and then starts itself again from the timer's callback, so the pulse has
// no end.
void pulse(Clip& arrow) {
  arrow.tween({.scaleX = 1.2, .scaleY = 1.2}, 0.5, [&arrow] {
    arrow.tween({.scaleX = 1, .scaleY = 1}, 0.5, [&arrow] { arrow.after(200, [&arrow] { pulse(arrow); }); });
  });
}

class MoreGamesPanel {
 public:
  MoreGamesPanel(Clip& panel, const Mainclass& shell)
      : list_(panel.child("clip_mc")), up_(panel.child("up_mc")), down_(panel.child("down_mc")) {
    up_.onPress([this] { upFun(); });
    down_.onPress([this] { downFun(); });
    pulse(up_);
    pulse(down_);
    down_.visible = false;
    // Counts from 1, so the first address goes to link 1, as the settings file numbers them.
    int number = 0;
    for (const std::string& address : shell.settings.moreGames) {
      wireLink(shell.platform, list_.child("link", ++number), Input::Press, address);
    }
    panel.child("close_mc").onPress([&panel] { panel.tween({.y = 1500}, 0.7); });
  }

 private:
  // Whether an arrow stays is judged by where the list was before it moved.
  void upFun() {
    // From -950 the list moves to -1112 and the arrow goes. From -890 it moves to -1052 and the
    // arrow stays for one more press, which only hides it.
    const double y = list_.pose.y;
    if (y > -1000 && !movePanVar_) {
      down_.visible = true;
      scrollBy(-kEntryHeight);
    }
    if (y < -900) {
      down_.visible = true;
      up_.visible = false;
    }
  }

  void downFun() {
    // The mirror of `upFun`: from 1010 the list moves to 1172 and the arrow goes, while from 1030
    // on a press no longer scrolls.
    const double y = list_.pose.y;
    if (y < 1030 && !movePanVar_) {
      up_.visible = true;
      scrollBy(kEntryHeight);
    }
    if (y > 1000) {
      down_.visible = false;
      up_.visible = true;
    }
  }

  void scrollBy(double distance) {
    // Blocks further scrolls until this one ends; one begun midway would start from a y between
    // two entries and leave the list out of step.
    movePanVar_ = true;
    list_.tween({.y = list_.pose.y + distance}, 0.5, [this] { movePanVar_ = false; });
  }

  Clip& list_;
  Clip& up_;
  Clip& down_;
  bool movePanVar_ = false;
};

}  // namespace

void moreGamesPanel(Clip& panel, Mainclass& shell) {
  panel.onFrame(1, [&panel, &shell] { panel.attach<MoreGamesPanel>(panel, shell); });
}

}  // namespace toffle
