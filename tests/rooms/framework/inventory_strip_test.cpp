/*
 * Tests the inventory strip in a small room of arrows, slots and 22 icons. Shelf places the items,
 * taps the arrows and reads the strip back from where its icons stand. A page holds five items,
 * and the tests follow which items are in view and whether the arrows are on as items come and go.
 */
#include "rooms/framework/inventory_strip.h"

#include <gmock/gmock.h>

#include "stage/stage.h"
#include "support/art_fixture.h"

namespace toffle {
namespace {

using testing::ElementsAre;

constexpr int kItems = 22;

std::shared_ptr<Library> stripArt() {
  std::string icons;
  // The icons start at y -600, far from the five windows, so one that the strip has not moved is
  // not counted as in view.
  for (int k = 1; k <= kItems; ++k)
    icons += R"(<use href="#icon-touch" y="-600" data-name=")" + numbered("obj", k) + "\"/>";
  return libraryOf(
      R"(<g data-class="room"><use href="#strip-arrows"/><g data-name="inventory"><use href="#strip-slots"/>)" +
      icons + "</g></g>");
}

struct Shelf {
  Shelf(const std::shared_ptr<Library>& art, int held) : room(stage.root().add(art, "room")) {
    for (int k = 1; k <= held; ++k) strip.placeobj(k);
  }

  // Taps the arrows: '>' is next and '<' previous.
  void page(std::string_view taps) {
    for (const char tap : taps) {
      const Point arrow = room.child(tap == '>' ? "next_inv" : "prev_inv").position();
      stage.pointerDown(arrow);
      stage.pointerUp(arrow);
    }
  }

  // The items whose icons stand in the strip's five windows, from the top.
  std::vector<int> inView() const {
    std::vector<int> items;
    // Going through the windows from the top gives the items in the order shown, whatever the
    // order of the icons.
    for (const double y : {-188, -94, 0, 94, 188}) {
      for (const Clip* icon : strip.icons()) {
        if (icon->visible && icon->pose.y == y) items.push_back(icon->number());
      }
    }
    return items;
  }

  double alpha(const char* arrow) const { return room.child(arrow).pose.alpha; }

  // The order of these members matters: `room` is added to `stage`, and `strip` is built on
  // `room`.
  Stage stage;
  Clip& room;
  InventoryStrip strip{room};
};

// An arrow at alpha 1 is on; at 0.5 or 0.58 it is off and a tap changes nothing. With 6 items the
// second tap on next is ignored and item 6 stays alone. With 22 the third turn is the last, so the
// view ends at item 20.
TEST(InventoryStrip, PagesAsFarAsItsItemsReach) {
  const struct {
    int held;
    const char* taps;
    std::vector<int> inView;
    double next;
    double previous;
  } cases[] = {
      {5, "><", {1, 2, 3, 4, 5}, 0.5, 0.5},
      {6, "", {1, 2, 3, 4, 5}, 1, 0.5},
      {6, ">>", {6}, 0.5, 1},
      {6, "><<", {1, 2, 3, 4, 5}, 1, 0.5},
      {12, ">>>", {11, 12}, 0.58, 1},
      {12, ">><", {6, 7, 8, 9, 10}, 1, 1},
      {kItems, ">>>>", {16, 17, 18, 19, 20}, 0.58, 1},
  };
  const auto art = stripArt();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.held) + c.taps);
    Shelf shelf(art, c.held);
    shelf.page(c.taps);
    EXPECT_EQ(shelf.inView(), c.inView);
    EXPECT_EQ(shelf.alpha("next_inv"), c.next);
    EXPECT_EQ(shelf.alpha("prev_inv"), c.previous);
  }
}

TEST(InventoryStrip, ClosesGapsWithoutTurningThePage) {
  Shelf shelf(stripArt(), 7);
  shelf.strip.remove(2);
  EXPECT_THAT(shelf.inView(), ElementsAre(1, 3, 4, 5, 6));
  shelf.page(">");
  shelf.strip.remove(7);
  shelf.strip.remove(1);
  shelf.strip.placeobj(9);
  // Items 3, 4, 5, 6 and 9 are left and fit on the first page, but the strip stays on the second,
  // which is now empty.
  EXPECT_THAT(shelf.inView(), ElementsAre());
  shelf.page("<>");
  EXPECT_THAT(shelf.inView(), ElementsAre(3, 4, 5, 6, 9));
}

// The first three rows start with one item beyond the page in view, so removing an earlier one
// pulls it in: 11 items on page two show 6 to 10, and without item 1 they show 7 to 11. The last
// row empties the page in view itself, and the previous arrow stays on.
TEST(InventoryStrip, ARemovalThatEmptiesThePageAfterTurnsTheNextArrowOff) {
  const struct {
    int held;
    const char* taps;
    std::vector<int> removed;
    std::vector<int> inView;  // After a tap on the next arrow, which must be off.
    double previous;
  } cases[] = {
      {6, "", {3}, {1, 2, 4, 5, 6}, 0.5},
      {11, ">", {1}, {7, 8, 9, 10, 11}, 1},
      {16, ">>", {2}, {12, 13, 14, 15, 16}, 1},
      {11, ">", {6, 7, 8, 9, 10, 11}, {}, 1},
  };
  const auto art = stripArt();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.held) + c.taps);
    Shelf shelf(art, c.held);
    shelf.page(c.taps);
    ASSERT_EQ(shelf.alpha("next_inv"), 1);
    for (const int item : c.removed) shelf.strip.remove(item);
    EXPECT_EQ(shelf.alpha("next_inv"), 0.5);
    shelf.page(">");
    EXPECT_EQ(shelf.inView(), c.inView);
    EXPECT_EQ(shelf.alpha("prev_inv"), c.previous);
  }
}

TEST(InventoryStrip, TheGlowFollowsTheSelectedItem) {
  Shelf shelf(stripArt(), 3);
  shelf.strip.highlight(2);
  shelf.strip.highlight(3);
  shelf.strip.remove(1);
  std::vector<std::string> glowing;
  for (const auto& child : shelf.room.child("inventory").children()) {
    if (child->glow) glowing.push_back(child->name());
  }
  // Removing item 1 moves item 3 from the third place to the second, so the glow has to pass to
  // slot pos2 while staying on obj3.
  EXPECT_THAT(glowing, ElementsAre("pos2", "obj3"));
}

}  // namespace
}  // namespace toffle
