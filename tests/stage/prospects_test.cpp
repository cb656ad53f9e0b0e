/*
 * Checks that Stage::prospects names the pictures that the next tap could bring up, before they
 * are needed. Each test notes the picture ids that prospects foresees, then makes the change
 * itself and compares them with what the stage really draws. Clips count only while they listen,
 * are visible and lie on the screen.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "stage/stage.h"
#include "support/art_fixture.h"

namespace toffle {
namespace {

using Ids = std::set<std::uint64_t>;

// A set drops order and repeats, so it answers which pictures are needed but not when.
Ids idsOf(const DrawList& list) {
  Ids ids;
  for (const DrawOp& op : list) ids.insert(op.pictureId);
  return ids;
}

// Whether every picture of `part` is among `whole`.
bool among(const Ids& part, const Ids& whole) {
  return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

class Prospects : public testing::Test {
 protected:
  // Every backdrop has its own fill, so that each frame draws at least one picture the others
  // lack. The stairs stand only in the hall, while the switch, scene and spot stand on every
  // frame.
  std::shared_ptr<Library> library = libraryOf(R"svg(
    <g data-class="room" data-length="3">
      <rect data-frames="1" data-label="hall" width="1147" height="659" fill="#102030"/>
      <rect data-frames="2" data-label="attic" width="1147" height="659" fill="#203040"/>
      <rect data-frames="3" data-label="cellar" width="1147" height="659" fill="#304050"/>
      <g data-name="stairs" data-frames="1"><rect x="100" y="100" width="80" height="80" fill="#f00"/></g>
      <g data-name="switch" data-length="2">
        <rect data-frames="1" x="300" y="100" width="80" height="80" fill="#0f0"/>
        <rect data-frames="2" x="300" y="100" width="80" height="60" fill="#00f"/>
      </g>
      <g data-name="scene" data-looks="spot=10" transform="translate(600 100)">
        <rect width="400" height="300" fill="#ff0"/>
        <rect x="200" y="150" width="1" height="30" fill="#000"/>
      </g>
      <rect data-name="spot" data-touch="" transform="translate(800 260)" x="-20" y="-20" width="40" height="40"/>
    </g>)svg");
  Stage stage;
};

TEST_F(Prospects, ATargetForeseesItsOwnFramesAndWhereItLeadsUntilEitherLeaves) {
  // The hall is drawn once in a room that is then removed. Rooms from one library share their
  // picture ids, so the set also holds for the room below.
  const Ids hall = idsOf([&] {
    Clip& room = stage.root().add(library, "room");
    DrawList list = stage.drawList();
    room.remove();
    return list;
  }());
  Clip& room = stage.root().add(library, "room");
  Clip& stairs = room.child("stairs");
  Clip& switcher = room.child("switch");
  // Nothing listens yet, so no tap can change anything.
  EXPECT_TRUE(stage.prospects().empty());

  stairs.onPress([] {});
  stairs.leadTo(room, room.frameOf("cellar"));
  switcher.onClick([] {});
  const Ids foreseen = idsOf(stage.prospects());
  room.show("cellar");
  const Ids cellar = idsOf(stage.drawList());
  room.show("hall");
  // The switch stands on every frame and survives the visit to the cellar, so this reference is
  // still good; the one to the stairs is not.
  switcher.show(2);
  const Ids pressed = idsOf(stage.drawList());
  switcher.show(1);
  EXPECT_TRUE(among(cellar, foreseen));
  // A picture that is already on the screen need not be foreseen, so the hall's own count as
  // present.
  EXPECT_TRUE(among(pressed, [&] {
    Ids both = hall;
    both.insert(foreseen.begin(), foreseen.end());
    return both;
  }()));
  // If the hall already had all the cellar's pictures, the check on what was foreseen would prove
  // nothing.
  EXPECT_FALSE(among(cellar, hall));

  // The stairs were built again as the hall was shown again, and the old ones are gone.
  const Ids now = idsOf(stage.prospects());
  EXPECT_FALSE(among(cellar, now));
  Clip& newStairs = room.child("stairs");
  newStairs.onPress([] {});
  newStairs.leadTo(room, room.frameOf("attic"));
  newStairs.visible = false;
  EXPECT_EQ(idsOf(stage.prospects()), now);
  newStairs.visible = true;
  // The same stairs count once they are visible, so it was their being hidden that kept the set
  // unchanged above.
  EXPECT_NE(idsOf(stage.prospects()), now);
  // Nor can a finger reach it beyond the screen, as on another page of a strip.
  newStairs.moveTo({5000, 100});
  EXPECT_EQ(idsOf(stage.prospects()), now);
}

TEST_F(Prospects, TheCheapestTapComesFirst) {
  Clip& room = stage.root().add(library, "room");
  const Ids hall = idsOf(stage.drawList());
  // The hall's pictures are taken out, which leaves only those that a change really adds.
  const auto newIn = [&hall](const DrawList& list) {
    Ids ids = idsOf(list);
    std::erase_if(ids, [&hall](std::uint64_t id) { return hall.contains(id); });
    return ids;
  };
  room.show("cellar");
  const Ids cellar = newIn(stage.drawList());
  room.show("hall");
  Clip& switcher = room.child("switch");
  switcher.show(2);
  const Ids pressed = newIn(stage.drawList());
  switcher.show(1);
  ASSERT_FALSE(cellar.empty());
  ASSERT_FALSE(pressed.empty());

  // The stairs come first in the room, and lead to a whole backdrop; the switch shows a small square.
  Clip& stairs = room.child("stairs");
  stairs.onPress([] {});
  stairs.leadTo(room, room.frameOf("cellar"));
  switcher.onClick([] {});
  // Here the order of the list matters, so it is searched as it is and not made into a set.
  const DrawList foreseen = stage.prospects(true);
  const auto firstOf = [&foreseen](const Ids& ids) {
    return std::find_if(foreseen.begin(), foreseen.end(),
                        [&ids](const DrawOp& op) { return ids.contains(op.pictureId); });
  };
  // The switch's second frame is 80 by 60, or 4800 square units, against 1147 by 659, or some
  // 756000, for the backdrop, so it comes first although the stairs come first in the art.
  EXPECT_LT(firstOf(pressed), firstOf(cellar));
}

TEST_F(Prospects, ALeadIntoACloseLookForeseesItsSharpCrops) {
  Clip& room = stage.root().add(library, "room");
  Clip& scene = room.child("scene");
  Clip& spot = room.child("spot");
  spot.onPress([] {});
  // The lead goes to a look of the scene, not to a frame. The spot's centre, (800, 260), is (200,
  // 160) within the scene and lies on its thin black bar.
  spot.leadTo(scene, "spot");
  const Ids foreseen = idsOf(stage.prospects());
  const Ids plain = idsOf(stage.drawList());
  scene.look = "spot";
  const Ids close = idsOf(stage.drawList());
  // The close look must draw other pictures than the plain scene, or the next check would hold
  // without any foresight.
  EXPECT_NE(close, plain);
  EXPECT_TRUE(among(close, [&] {
    Ids both = plain;
    both.insert(foreseen.begin(), foreseen.end());
    return both;
  }()));
}

}  // namespace
}  // namespace toffle
