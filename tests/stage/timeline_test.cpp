/*
 * Runs clips along their timelines with a clock moved by hand: frames and their scripts, keys,
 * loops, delays and tweens. One small piece of art serves all tests, with children that stand on
 * some frames only, so that showing another frame builds or drops them. Callbacks write to a
 * shared log, whose order is what several tests check.
 */
#include <gmock/gmock.h>

#include "stage/stage.h"
#include "support/art_fixture.h"

namespace toffle {
namespace {

using testing::ElementsAre;

class Timeline : public testing::Test {
 protected:
  Clip& build() { return stage.root().add(library, "top"); }
  Action note(const std::string& entry) {
    return [this, entry] { log.push_back(entry); };
  }

  // Of the children, "early" stands on frames 1-2, "late" on 3 and "wheel" on 4; "always" and
  // "mover" stand throughout.
  std::shared_ptr<Library> library = libraryOf(R"svg(
    <g data-class="top" data-length="4">
      <g data-name="always" data-length="2"/>
      <g data-name="early" data-class="part" data-frames="1-2" data-length="2"/>
      <g data-name="late" data-class="part" data-frames="3" data-label="third" data-length="2"/>
      <g data-name="mover" data-keys="2; 4 x=10" transform="translate(5 0)"/>
      <g data-name="wheel" data-loop="" data-length="3" data-frames="4"/>
    </g>)svg");
  Stage stage;
  std::vector<std::string> log;
};

TEST_F(Timeline, ChildrenRunTheirScriptsFirstAndAreKeptOnlyWhileTheyStand) {
  // Scripts belong to the library's classes and have to be defined before build() makes the clips
  // that run them.
  library->define("part", [this](Clip& clip) { clip.onFrame(1, note(clip.name())); });
  library->define("top", [this](Clip& clip) {
    clip.onFrame(1, note("one"));
    clip.onFrame(3, note("three"));
  });
  Clip& top = build();
  top.child("always").show(2);
  top.child("early").show(2);
  top.show(2);
  EXPECT_EQ(top.child("early").frame(), 2);
  top.show("third");
  // Showing the current frame again runs its script again, but "late" still stands and is not
  // rebuilt: the log has "three" twice and "late" once.
  top.show("third");
  EXPECT_EQ(top.find("early"), nullptr);
  top.show(1);
  // "early" was dropped on frame 3 and is a new clip now, back on its first frame; "always" was
  // kept and is still on 2.
  EXPECT_EQ(top.child("early").frame(), 1);
  EXPECT_EQ(top.child("always").frame(), 2);
  EXPECT_THAT(log, ElementsAre("early", "one", "late", "three", "three", "early", "one"));
}

TEST_F(Timeline, PlaysThroughItsKeysToTheLastFrameWhereOnlyALoopGoesOn) {
  Clip& top = build();
  top.play(2);
  stage.advanceTo(kFrameTime + 1);
  // After one frame time the clip is on frame 3, halfway between the keys at 2 and 4, so 5 of the
  // 10 are added to the mover's own 5.
  EXPECT_EQ(top.child("mover").pose.x, 10);
  stage.advanceTo(6 * kFrameTime + 1);
  EXPECT_EQ(top.frame(), 4);
  EXPECT_EQ(top.child("mover").pose.x, 15);
  // Frame 4 is reached after two frame times. The wheel starts there and has four left: 2, 3, back
  // to 1, and 2.
  EXPECT_EQ(top.child("wheel").frame(), 2);
  top.show(1);
  EXPECT_EQ(stage.nextDue(), std::nullopt);
}

TEST_F(Timeline, WhatTheArtLacksFailsLoudly) {
  Clip& top = build();
  EXPECT_THROW(top.child("lait"), ArtMismatch);
  EXPECT_THROW(top.show(5), ArtMismatch);
  EXPECT_THROW(top.show("fourth"), ArtMismatch);
  EXPECT_THROW(library->define("prat", [](Clip&) {}), ArtMismatch);
}

TEST_F(Timeline, DelaysDueTogetherRunInTheOrderStartedAndDieWithTheirOwner) {
  Clip& top = build();
  // The inner delay starts at 100 and is due at 300, together with "first". That one was started
  // earlier, so it runs first.
  top.after(100, [&] { top.after(200, note("second")); });
  top.after(300, note("first"));
  top.cancel(top.after(50, note("cancelled")));
  Clip& early = top.child("early");
  early.after(200, note("gone"));
  early.tween({.x = 1}, 0.2, note("gone"));
  early.every(120, note("tick"));
  // At 150 the change to frame 3 drops "early". Its ticks had come once, at 120; its delay and
  // tween were due at 200 and never report.
  top.after(150, [&] { top.show(3); });
  stage.advanceTo(1000);
  EXPECT_THAT(log, ElementsAre("tick", "first", "second"));
}

TEST_F(Timeline, ATweenEasesOutEndsExactlyAndGivesWayToTheNext) {
  Clip& clip = build().child("always");
  clip.tween({.x = 100, .y = -24.9}, 1, note("replaced"));
  stage.advanceTo(500);
  // Past the middle at half time: the movement is fast at first and slows towards its end.
  EXPECT_GT(clip.pose.x, 50);
  clip.tween({.x = 0.1}, 1, note("done"));
  stage.advanceTo(1499);
  EXPECT_TRUE(stage.tweening());
  stage.advanceTo(1500);
  // The comparison is exact, so the end values must be set and not approached. The second tween
  // does not name y, which still arrives at -24.9 although the first tween's callback never runs.
  EXPECT_EQ(clip.position(), (Point{0.1, -24.9}));
  EXPECT_FALSE(stage.tweening());
  EXPECT_THAT(log, ElementsAre("done"));
}

}  // namespace
}  // namespace toffle
