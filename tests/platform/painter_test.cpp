/*
 * Paints one small scene and reads pixels back to check poses, masks, glow, text, close looks and
 * partial repaints. Each test gets a fresh stage, painter and art from the fixture. lightAt paints
 * before it reads, so a change to a clip shows in the next reading without a further call.
 */
#include "platform/paint/painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "stage/stage.h"
#include "support/art_fixture.h"

namespace toffle {
namespace {

class Painting : public testing::Test {
 protected:
  bool paint(Painter& with) { return with.paint(stage.drawList(), stage.screen, 1147, 659); }
  // The green of a pixel, which is all that differs between black and white.
  int lightAt(int x, int y) {
    paint(painter);
    return static_cast<int>(painter.canvas().row(y)[x] >> 8 & 255);
  }

  Stage stage;
  Painter painter;
  Clip& top = stage.root().add(libraryOf(R"svg(
    <g data-class="top" stroke="none" fill="#fff">
      <rect width="400" height="300" fill="#000"/>
      <rect data-name="tile" x="-20" y="-10" width="40" height="20" transform="translate(100 100)"/>
      <g data-mask="200 0 20 50"><rect x="200" width="100" height="50"/></g>
      <text data-name="score" x="300" y="200" font-size="40" text-anchor="end">1</text>
      <g data-name="scene" data-looks="spot=10" data-hidden="">
        <rect width="400" height="300" fill="#000"/>
        <rect x="200" y="150" width=".3" height="30"/>
      </g>
      <g data-name="spot" transform="translate(200 160)"/>
    </g>)svg"),
                               "top");
};

TEST_F(Painting, ShowsPoseAlphaMaskAndGlow) {
  Clip& tile = top.child("tile");
  // The tile covers x 80 to 120 and y 90 to 110, so a quarter turn swaps which of the two points
  // lies in it. At half alpha, white over black gives about 128. The glow is read 3 pixels outside
  // the turned tile's edge at 110, and the mask ends at x 220.
  EXPECT_GT(lightAt(115, 100), 240);
  EXPECT_LT(lightAt(100, 115), 15);
  tile.pose.rotation = 90;
  tile.pose.alpha = 0.5;
  EXPECT_LT(lightAt(115, 100), 15);
  EXPECT_NEAR(lightAt(100, 115), 128, 8);
  tile.pose.alpha = 1;
  tile.glow = Glow{.blur = 7, .strength = 7, .quality = 7};
  EXPECT_GT(lightAt(113, 100), 200);
  EXPECT_GT(lightAt(210, 25), 240);
  EXPECT_LT(lightAt(230, 25), 15);
}

TEST_F(Painting, ATextFieldGrowsAwayFromItsAnchor) {
  Clip& score = top.child("score");
  const Rect narrow = score.bounds();
  score.text = "8881";
  EXPECT_NEAR(score.bounds().right(), narrow.right(), 0.01);
  EXPECT_GT(score.bounds().width, narrow.width + 50);
}

TEST_F(Painting, ACloseLookShowsTheSharpCrop) {
  Clip& scene = top.child("scene");
  scene.visible = true;
  // Puts the scene's point (200, 160) at (573, 329), as 573 - 2000 + 10 * 200 is 573. The line,
  // 0.3 wide, then covers x 573 to 576, so pixel 574 lies in it and 577 beside it.
  scene.pose = {.x = 573 - 2000, .y = 329 - 1600, .scaleX = 10, .scaleY = 10};
  EXPECT_LT(lightAt(574, 329), 200);
  scene.look = "spot";
  EXPECT_GT(lightAt(574, 329), 235);
  EXPECT_LT(lightAt(577, 329), 20);
}

TEST_F(Painting, PaintsOnlyWhatChangedYetEndsWithTheSamePicture) {
  ASSERT_TRUE(paint(painter));
  EXPECT_FALSE(paint(painter));
  // The tile now lies partly under the score, so hiding the score must bring that part of the tile
  // back.
  top.child("tile").pose = {.x = 290.3, .y = 190.7, .rotation = 30};
  EXPECT_TRUE(paint(painter));
  top.child("score").visible = false;
  EXPECT_TRUE(paint(painter));

  Painter fresh;
  paint(fresh);
  const Image& canvas = painter.canvas();
  EXPECT_TRUE(
      std::equal(canvas.row(0), canvas.row(canvas.height()), fresh.canvas().row(0), [](Pixel a, Pixel b) {
        return std::abs(static_cast<int>(a >> 8 & 255) - static_cast<int>(b >> 8 & 255)) <= 2;
      }));
}

}  // namespace
}  // namespace toffle
