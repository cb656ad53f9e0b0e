// A room checks, as it is built, every flag that its tables name.
#include <gmock/gmock.h>

#include "app/native/settings_file.h"
#include "app/rooms.h"
#include "platform/headless/headless_platform.h"
#include "rooms/framework/steps.h"
#include "rooms/framework/strip_room.h"
#include "rooms/zoom/zoom_room.h"
#include "support/art_fixture.h"
#include "support/player.h"

namespace toffle {
namespace {

using namespace steps;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(RoomTables, EveryBuiltInRoomIsBuilt) {
  for (const auto& [className, build] : builtInRooms()) {
    Player player;
    // Cutting the word level from the class name leaves the number that startLevel takes. An
    // undeclared flag throws during the build, and the check of bgClip shows that a room was
    // really put up.
    EXPECT_NO_THROW(player.startLevel(std::stoi(className.substr(std::string_view("level").size()))))
        << className;
    EXPECT_NE(player.game.bgClip, nullptr) << className;
  }
}

// One row in each table, and every flag that the rows name declared. `canpu1` is a widget that reads cl1 and
// sets open1.
constexpr const char* kArt = R"(
  <g data-class="room">
    <rect width="9" height="9" data-frames="1"/><rect width="9" height="9" data-frames="2" data-label="bg1"/>
  </g>
  <g data-class="lid"><rect width="9" height="9"/></g>
  <g data-class="canpu1"><rect width="9" height="9"/></g>)";

// Valid tables from which the mistakes below are made. The stacked item's flags are put together
// from `pieceFlags` and the piece numbers, so k with 2 and 3 gives k2 and k3. The panel's n1 is
// not listed in `flags`, and the room must know it all the same, whereas n2 in its place stops the
// room.
StripRoomRules stripRoom() {
  return {
      .level = 2,
      .itemCount = 1,
      .flags = "ph1 ph2 k2 k3 whole use1 a1 cl1 open1",
      .views = {{.label = "bg1", .steps = {when("ph1", {})}, .afterRestores = {set("ph2")}}},
      .restores = {{"ph1", "box", 2}},
      .stackedItems = {{.item = 2, .firstPiece = 2, .lastPiece = 3, .pieceFlags = "k", .complete = "whole"}},
      .panels = {{.item = 1,
                  .panel = 1,
                  .gate = "ph1",
                  .iconFrames = {{"ph2", 2}},
                  .usedUp = "n1",
                  .oneShot = "a1",
                  .onOpen = {set("ph1")},
                  .onClose = {set("ph2")}}},
      .useRules = {{.sets = "use1", .item = 1, .target = 1, .when = "ph1", .then = {set("ph2")}}},
      .removals = {{"ph1", 1}},
      .backGift = {"ph2", 1},
      .clips = {{"lid", {{1, {trigger("handle", {set("ph1")})}}}}},
  };
}

// The counterpart for a zoom room, on the same art. Here th1 is the name that the room must know
// without finding it in `flags`.
ZoomRoomRules zoomRoom() {
  return {
      .level = 6,
      .flags = "cl1 open1 use1",
      .looks = {{2, "cl1"}},
      .hands = {{{.lastPickup = 1, .when = "use1"}, {.lastPickup = 1}}},
      .useRules = {{.hand = 1, .held = 2, .target = 1, .when = "th1", .steps = {set("use1")}}},
      .escaped = "open1",
      .clips = {{"lid", {{1, {drawer({set("cl1")})}}}}},
  };
}

template <class Rules>
struct Mistake {
  const char* table;
  // Edits a copy of the valid rules in place so that they name one undeclared flag, the one in
  // `flag`. `table` is what the error must call the table at fault.
  std::function<void(Rules&)> make;
  const char* flag;
};

class RoomTablesTest : public testing::Test {
 protected:
  // The tables build a room, and each mistake made in them alone stops it, naming the table and the flag.
  template <class Kind, class Rules>
  void expectStopped(const Rules& valid, const std::vector<Mistake<Rules>>& mistakes) {
    // The unchanged tables have to build first, or an error that they give by themselves could
    // pass for the one a mistake should cause.
    ASSERT_THAT(errorOf<Kind>(valid), IsEmpty());
    for (const Mistake<Rules>& mistake : mistakes) {
      // A fresh copy each time keeps the mistakes from adding up.
      Rules rules = valid;
      mistake.make(rules);
      const std::string error =
          numbered("level ", rules.level) + ", " + mistake.table + ": the room has no flag ";
      EXPECT_THAT(errorOf<Kind>(rules), HasSubstr(error + mistake.flag)) << mistake.table;
    }
  }

 private:
  // Builds the room on its clip, and returns the error that it stops with, or nothing.
  template <class Kind, class Rules>
  std::string errorOf(const Rules& rules) {
    // Baked once for each pair of Kind and Rules and then shared as const, while the stage and the
    // library are new for each room.
    static const std::shared_ptr<const Pack> kPack = bakeArt(kArt);
    Stage stage;
    Clip& clip = stage.root().add(std::make_shared<Library>(kPack), "room");
    try {
      // The tables are checked as the room is constructed, so nothing has to be pressed or waited
      // for. Only logic_error becomes a result; another exception fails the test.
      clip.attach<Kind>(clip, shell_, rules);
    } catch (const std::logic_error& error) {
      return error.what();
    }
    return {};
  }

  // The order of these members matters: the platform is built on the folder and the shell on the
  // platform, and they are destroyed in reverse.
  TemporaryFolder folder_;
  HeadlessPlatform platform_{folder_.path()};
  Mainclass shell_{platform_.services(), loadSettings({}), {}, 1};
};

// The rows show how far the check reaches. A negated name counts, and so does one in steps nested
// inside `after` and `when`, which have not run. The prefix kk is reported as kk2, the first name
// made from it. Clip scripts are named by clip and frame. The last row takes cl1 out of `flags`
// instead of changing a table, so the complaint comes from the widget in the art.
TEST_F(RoomTablesTest, AStripRoomStopsAtAFlagThatItDoesNotDeclare) {
  expectStopped<StripRoom>(
      stripRoom(),
      {
          {"view bg1", [](auto& r) { r.views[0].steps = {when("!hp1", {})}; }, "hp1"},
          {"view bg1 after its restores", [](auto& r) { r.views[0].afterRestores = {set("hp2")}; }, "hp2"},
          {"restore 1 (box)", [](auto& r) { r.restores[0].when = "ph1 hp1"; }, "hp1"},
          {"stacked item 2", [](auto& r) { r.stackedItems[0].pieceFlags = "kk"; }, "kk2"},
          {"stacked item 2", [](auto& r) { r.stackedItems[0].complete = "hole"; }, "hole"},
          {"panel 1", [](auto& r) { r.panels[0].gate = "hp1"; }, "hp1"},
          {"panel 1", [](auto& r) { r.panels[0].iconFrames[0].when = "hp2"; }, "hp2"},
          {"panel 1", [](auto& r) { r.panels[0].usedUp = "n2"; }, "n2"},
          {"panel 1", [](auto& r) { r.panels[0].oneShot = "a2"; }, "a2"},
          {"panel 1", [](auto& r) { r.panels[0].onOpen = {set("hp1")}; }, "hp1"},
          {"panel 1", [](auto& r) { r.panels[0].onClose = {set("hp2")}; }, "hp2"},
          {"use rule 1", [](auto& r) { r.useRules[0].sets = "use2"; }, "use2"},
          {"use rule 1", [](auto& r) { r.useRules[0].when = "hp1"; }, "hp1"},
          {"use rule 1", [](auto& r) { r.useRules[0].then = {after(300, {when("ph1", {set("hp2")})})}; },
           "hp2"},
          {"removal 1", [](auto& r) { r.removals[0].when = "hp1"; }, "hp1"},
          {"the gift of Back", [](auto& r) { r.backGift.when = "hp2"; }, "hp2"},
          {"clip lid on frame 1", [](auto& r) { r.clips[0].script[1] = {trigger("knob", {set("hp1")})}; },
           "hp1"},
          {"clip lid on frame 2",
           [](auto& r) { r.clips[0].script[2] = {dialLock({.guard = "ph1", .success = {.sets = "hp2"}})}; },
           "hp2"},
          {"widget canpu1", [](auto& r) { r.flags = "ph1 ph2 k2 k3 whole use1 a1 open1"; }, "cl1"},
      });
}

// The second hand has no condition in the valid tables, so its row adds one where the others
// replace a name.
TEST_F(RoomTablesTest, AZoomRoomStopsAtAFlagThatItDoesNotDeclare) {
  expectStopped<ZoomRoom>(
      zoomRoom(),
      {
          {"close look 1", [](auto& r) { r.looks[0].sets = "lc1"; }, "lc1"},
          {"hand 2", [](auto& r) { r.hands[1].when = "uses1"; }, "uses1"},
          {"use rule 1", [](auto& r) { r.useRules[0].when = "th2"; }, "th2"},
          {"use rule 1", [](auto& r) { r.useRules[0].steps = {set("use2")}; }, "use2"},
          {"the way out", [](auto& r) { r.escaped = "opne1"; }, "opne1"},
          {"clip lid on frame 1", [](auto& r) { r.clips[0].script[1] = {drawer({set("lc1")})}; }, "lc1"},
      });
}

}  // namespace
}  // namespace toffle
