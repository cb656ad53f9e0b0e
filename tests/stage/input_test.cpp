/*
 * Sends pointer events to a stage built from a small piece of art and checks which clips hear
 * them. Listeners append words to a shared log, so each test compares both who was reached and in
 * what order. The cases cover stacking, masks, presses that end on another clip, and handlers that
 * remove the clips they were called from.
 */
#include <gmock/gmock.h>

#include "stage/stage.h"
#include "support/art_fixture.h"

namespace toffle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pointer : public testing::Test {
 protected:
  void listen(const std::string& path, Input input, const std::string& entry) {
    top.child(path).on(input, [this, entry] { log.push_back(entry); });
  }
  // The log is handed over and emptied, so it also returns whatever was logged before this tap.
  std::vector<std::string> tap(Point point) {
    stage.pointerDown(point);
    stage.pointerUp(point);
    return std::exchange(log, {});
  }

  Stage stage;
  Clip& top = stage.root().add(libraryOf(R"svg(
    <g data-class="top">
      <g data-name="box">
        <rect width="200" height="200"/>
        <g data-name="knob" transform="translate(100 100) scale(2)"><circle data-touch="" r="10"/></g>
      </g>
      <rect data-name="ribbon" y="90" width="200" height="20"/>
      <rect data-name="shade" data-blocks="" data-hidden="" data-touch="" width="500" height="500"/>
      <g data-name="window" data-mask="300 0 50 50"><rect data-name="strip" x="300" width="200" height="50"/></g>
    </g>)svg"),
                               "top");
  std::vector<std::string> log;
};

TEST_F(Pointer, APressPassesDecorationReachesTheTopmostListenerAndThenThoseAroundIt) {
  listen("box", Input::Press, "box");
  listen("box.knob", Input::Press, "knob");
  // Listening again for the same input replaces the first handler: the tap below logs "knob" once.
  listen("box.knob", Input::Press, "knob");
  // Scaled by 2, the knob's circle reaches 20 from (100, 100). The point 15 to the right is
  // inside; (118, 118) is about 25 away, inside the circle's square but not the circle. The ribbon
  // lies over the first point, but without a listener it lets the press through.
  EXPECT_THAT(tap({115, 100}), ElementsAre("knob", "box"));
  EXPECT_THAT(tap({118, 118}), ElementsAre("box"));
  top.child("box.knob").visible = false;
  EXPECT_THAT(tap({100, 100}), ElementsAre("box"));
  // The shade has no listener, yet it blocks: the press stops there and does not reach the box.
  top.child("shade").visible = true;
  EXPECT_THAT(tap({100, 100}), IsEmpty());
  EXPECT_FALSE(stage.handCursor());
}

TEST_F(Pointer, AMaskHidesFromTheFingerToo) {
  listen("window.strip", Input::Press, "strip");
  // The strip runs from 300 to 500, but the mask lets only 300 to 350 through.
  EXPECT_THAT(tap({340, 20}), ElementsAre("strip"));
  EXPECT_THAT(tap({360, 20}), IsEmpty());
}

TEST_F(Pointer, AClickNeedsPressAndReleaseOnOneClip) {
  listen("box", Input::Enter, "enter");
  listen("box", Input::Leave, "leave");
  listen("box", Input::Click, "click");
  stage.pointerDown({10, 10});
  EXPECT_TRUE(stage.handCursor());
  stage.pointerMove({900, 10});
  stage.pointerUp({900, 10});
  stage.pointerDown({900, 10});
  stage.pointerUp({10, 10});
  // The log still holds the two broken gestures: dragging off gave "enter" and "leave", and a
  // press begun outside gave nothing on its release inside. Only the final tap makes a click.
  EXPECT_THAT(tap({10, 10}), ElementsAre("enter", "leave", "enter", "click"));
}

TEST_F(Pointer, AHandlerMayDestroyEverythingAroundIt) {
  Clip& knob = top.child("box.knob");
  listen("box", Input::Press, "box");
  listen("box.knob", Input::Click, "click");
  knob.onPress([&] {
    // The handler removes the whole tree while the press is still being delivered. The knob must
    // stay usable until the handler returns, the box no longer hears the press, no click follows,
    // and a delay started on the removed knob never runs.
    top.remove();
    knob.after(0, [this] { log.emplace_back("late"); });
    log.push_back(knob.name());
  });
  EXPECT_THAT(tap({100, 100}), ElementsAre("knob"));
  stage.advanceTo(10);
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace toffle
