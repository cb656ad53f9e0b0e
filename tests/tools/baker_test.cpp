/*
 * Bakes small scraps of SVG and checks what comes out: the faults reported, the number and size of
 * the pictures, the clips and poses behind a camera, and a pack cut in two and read back. Each
 * test carries its own markup, so the expected numbers can be worked out from the sizes written
 * there.
 */
#include <gmock/gmock.h>

#include "bake/baker.h"
#include "bake/sources.h"
#include "stage/stage.h"
#include "support/art_fixture.h"

namespace toffle {
namespace {

TEST(Baker, AFaultIsReportedWithItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<use href="#nowhere"/>)", "dangling reference #nowhere"},
      {R"x(<rect fill="url(#nowhere)"/>)x", "dangling reference #nowhere"},
      {R"(<g data-name="a" data-frames="1-2"/><g data-name="a" data-frames="2"/>)",
       "doubled name a on frame 2"},
      {R"(<g id="a"/><g id="a"/>)", "doubled id a"},
      {R"(<g data-nmae="a"/>)", "unknown attribute data-nmae"},
      {R"(<g data-frames="3-1"/>)", "malformed frames"},
      {R"(<g data-keys="2 spin=3"/>)", "malformed key property"},
      {R"(<g id="a"><use href="#a"/></g>)", "a drawing uses itself"},
      {R"(<g data-cast="jar=open"><g data-name="box"/></g>)", "data-cast names a clip that is not in there"},
      {R"(<path data-touch="" d="M0 0h9v9z"/>)", "a touch area is"},
      {R"(<rect x=3/>)", ""},
  };
  for (const auto& [markup, fault] : cases) {
    const std::string art = std::string("<g data-class=\"top\">\n\n") + markup + "\n</g>";
    EXPECT_THAT([&] { bakeArt(art); }, testing::ThrowsMessage<bake::ArtError>(
                                           testing::HasSubstr(std::string("art.svg:3: ") + fault)))
        << markup;
  }
}

TEST(Baker, StoresEqualPicturesOnceAtTwiceTheLargestSizeShown) {
  const auto pack = bakeArt(R"svg(
    <rect id="tile" width="50" height="10" stroke="none"/>
    <g data-class="top">
      <use href="#tile" data-name="a"/>
      <use href="#tile" data-name="b" x="300"/>
      <use href="#tile" data-name="c" data-scale="2" transform="scale(3)"/>
    </g>)svg");
  // The uses a and b share one picture, 50 wide and stored at twice that, 100. The use c is shown
  // 2 x 3 times as large and gets its own, 50 x 6 x 2 = 600 wide.
  ASSERT_EQ(pack->pictures.size(), 2);
  EXPECT_NEAR(pack->pictures[0].width, 100, 2);
  EXPECT_NEAR(pack->pictures[1].width, 600, 2);
}

TEST(Baker, AClipWithNoLooksGetsNoSharpCrops) {
  const auto pack = bakeArt(R"svg(
    <g data-class="scene" data-looks="spot=4" stroke="none">
      <rect data-name="near" width="50" height="10"/>
      <g data-looks=""><rect data-name="far" width="50" height="10" fill="red"/></g>
      <g data-name="spot"/>
    </g>)svg");
  // The empty data-looks takes the far rectangle out of the look at the spot, so it has its whole
  // picture and no crop.
  EXPECT_EQ(pack->pictures.size(), 3) << "both wholes, and the near one's crop";
}

TEST(Baker, ACameraFillsTheStageRecastsClipsAndBakesNothingOutside) {
  const auto library = libraryOf(R"svg(
    <g id="scene">
      <rect width="1147" height="659"/>
      <g data-name="box" data-class="picture" transform="translate(150 120)"/>
      <g data-name="jar"/>
      <g data-still=""><g data-name="painted"/></g>
    </g>
    <g data-class="top">
      <svg viewBox="100 100 114.7 65.9"><use href="#scene" data-cast="box=live jar=-"/></svg>
    </g>)svg");
  Stage stage;
  const Clip& top = stage.root().add(library, "top");
  // Only the box is left as a child: the cast of "-" removes the jar, and the still group's clip
  // is painted into the picture.
  ASSERT_EQ(top.children().size(), 1);
  EXPECT_EQ(top.child("box").symbol().className, "live");
  // The view is 114.7 wide on a stage of 1147, so everything grows tenfold. The box lies 50 and 20
  // from the view's corner, which gives 500 and 200.
  EXPECT_EQ(top.child("box").pose, (Pose{.x = 500, .y = 200, .scaleX = 10, .scaleY = 10}));
  // Twice the stage's width. Baked whole at this scale, the rectangle would be ten times as wide.
  EXPECT_NEAR(library->pack().pictures.at(0).width, 2294, 2);
}

using testing::ElementsAre;
using testing::Pair;

TEST(Baker, SplitsAPackAfterThePicturesOfItsFirstPageAndReadsItBackInTwoParts) {
  // The second page's drawing comes first in the file, and a child clip may show any of its frames.
  const auto baked = bakeArt(R"svg(
    <g data-class="top" stroke="none">
      <rect data-frames="2" width="300" height="500" fill="red"/>
      <rect data-frames="1" width="40" height="40"/>
      <g data-name="sweets" data-frames="1"><rect data-frames="2" width="20" height="30" fill="blue"/></g>
    </g>)svg");
  ASSERT_EQ(baked->pictures.size(), 3);
  const auto parts = bake::writeSplitPack(*baked, "top");
  const Bytes& head = parts.first;
  const Bytes& rest = parts.second;

  Pack pack = readPackHead(head);
  // Whether each picture is the second page's, and whether it has arrived.
  const auto arrivals = [&pack] {
    // Width tells the pictures apart: the red one is stored 600 wide, the others 80 and 40.
    std::vector<std::pair<bool, bool>> seen;
    for (const Picture& picture : pack.pictures) seen.emplace_back(picture.width > 500, picture.arrived());
    return seen;
  };
  EXPECT_THAT(arrivals(), ElementsAre(Pair(false, true), Pair(false, true), Pair(true, false)));
  EXPECT_THROW(readPack(head), PackError) << "a whole pack has every picture";

  const auto cut = [&tail = rest](ptrdiff_t from, ptrdiff_t to) {
    return Bytes(tail.begin() + from, tail.end() - to);
  };
  // A rest that is one byte short at either end, or one byte too long, is refused. Each try works
  // on a copy, so that a failed read leaves the pack as it was for the real one below.
  for (const Bytes& wrong : {cut(1, 0), cut(0, 1), Bytes(rest.size() + 1, 0)}) {
    Pack copy = pack;
    EXPECT_THROW(readPackRest(copy, wrong), PackError);
  }
  readPackRest(pack, rest);
  EXPECT_THAT(arrivals(), ElementsAre(Pair(false, true), Pair(false, true), Pair(true, true)));
  Bytes whole = head;
  whole.insert(whole.end(), rest.begin(), rest.end());
  // Head and rest laid end to end are the bytes of the complete pack, so nothing is repeated or
  // lost at the cut.
  EXPECT_EQ(writePack(pack), whole);
  EXPECT_THROW(readPackHead(Bytes(head.begin(), head.end() - 1)), PackError) << "cut inside a picture";
}

}  // namespace
}  // namespace toffle
