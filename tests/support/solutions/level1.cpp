/*
 * Plays level 1 from its start to the level-complete page. The stages find their way with visit,
 * which works from whatever view the player is in, and put items in numbered places with fill.
 * Their order matters, because select throws when the strip lacks an item: mouldChocolates needs
 * the jug and the tray, so it follows winTray and winJug. Some presses have no visit before them
 * and rely on the view in which the previous stage ended.
 */
#include "support/solutions/level1.h"

#include "rooms/level1/items.h"
#include "support/solutions.h"

namespace toffle {
namespace level1 {
namespace {

// The nth item goes to the place numbered n, so the order of the list is the solution. An item
// listed several times is selected afresh for each place.
void fill(Player& player, const std::string& places, const std::vector<int>& items) {
  int k = 0;
  for (const int item : items) player.use(item, numbered(places, ++k));
}

void takeRingAndStick(Player& player, int k) { player.press({numbered("ring", k), numbered("stick", k)}); }

}  // namespace

void visit(Player& player, const std::string& wall, std::initializer_list<std::string> paths) {
  // One press on "back_btn" has to be enough to leave a close look. The view is then read again,
  // because the wall it returns to may already be the right one.
  if (!player.view().starts_with("pg")) player.press("back_btn");
  if (player.view() != wall) player.press(wall == "pg1" ? "pre_btn" : "backbutton");
  player.press(paths);
}

void spinFloss(Player& player) {
  visit(player, "pg2", {"hit1", "object1"});
  player.examine(kBonbon, {"candy1", "object2"}, "close1");
  visit(player, "pg1", {"hit1"});
  player.use(kCone, "cc_mc");
  player.press({"sticko", "cottoncandy"});
}

void takeLollipops(Player& player) {
  visit(player, "pg1", {"hit3", "object27"});
  player.examine(kGiftBox, {"pop1"}, "close6");
  visit(player, "pg2", {"hit7", "pop2", "pop3"});
}

void turnPairs(Player& player) {
  // After the two hits the cards are pressed two by two: p1 with p7, p2 with p8, p3 with p5 and p4
  // with p6.
  visit(player, "pg1", {"hit6", "hits6", "p1", "p7", "p2", "p8", "p3", "p5", "p4", "p6"});
}

void takeJars(Player& player) { player.press({"object5", "object6", "object7"}); }

void emptyJars(Player& player) {
  player.examine(kChinaJar, {"jarr3", "object9"}, "close3");
  player.examine(kEgg, {"kcandy", "object23"}, "close5");
  player.examine(kCoinJar, {"coinjar", "object8"}, "close2");
  player.examine(kSweetJar, {"candyjar", "panel4_mc.obj10"}, "close4");
}

void buyGumballs(Player& player) {
  visit(player, "pg2", {"hit6"});
  const std::array slots{"jargum", "hitggg8", "hitgg", "hitg"};
  const std::array gumballs{kBlueGumball, kRedGumball, kGreenGumball, kYellowGumball};
  // The two arrays run in step. The third round uses the coins on "hitgg", presses "button3" and
  // takes the object whose number is kGreenGumball.
  for (int i = 0; i < 4; ++i) {
    player.use(kCoins, slots.at(i));
    player.press({numbered("button", i + 1), numbered("object", gumballs.at(i))});
  }
}

void fillFlossStand(Player& player) {
  visit(player, "pg2", {"hit2", "hits3"});
  player.use(kCone, "stand_mc");
}

void fillLollipopStand(Player& player) {
  visit(player, "pg2", {"hit5"});
  // Round brackets make three copies of one item, for c1, c2 and c3. Braces would make a list of
  // two numbers.
  fill(player, "c", std::vector(3, kLollipops));
}

void fillBox(Player& player) {
  visit(player, "pg2", {"hit4"});
  player.use(kKey, "box");
  fill(player, "r", {kStrawberry, kToffee, kJellyBean, kGumdrop, kPeppermint, kLemon});
}

void fillRack(Player& player) {
  visit(player, "pg1", {"hit9", "hits11"});
  // This is not the order in which buyGumballs takes them, so the two lists cannot be shared.
  fill(player, "tube", {kRedGumball, kBlueGumball, kYellowGumball, kGreenGumball});
}

void fillPosts(Player& player) {
  visit(player, "pg1", {"hit2", "hits17"});
  fill(player, "st", std::vector(4, kRings));
}

void fillBandstand(Player& player) {
  visit(player, "pg1", {"hit4", "hits4"});
  fill(player, "hl", std::vector(4, kSticks));
}

void fillToyPlaces(Player& player) {
  visit(player, "pg2", {"hit8", "object18"});
  visit(player, "pg1", {"hit8", "object17"});
  visit(player, "pg1", {"hit7", "hits22"});
  fill(player, "ty", {kDuck, kHorse, kBoat});
}

void fillDoor(Player& player) {
  visit(player, "pg2", {"hit9"});
  fill(player, "dr", std::vector(4, kTray));
}

// Each ring and stick is taken straight after the place that yields it is filled, while the player
// is still there: 1 at the floss stand, 4 at the lollipop stand, 2 at the box and 3 at the rack.
void winRingsAndSticks(Player& player) {
  spinFloss(player);
  fillFlossStand(player);
  takeRingAndStick(player, 1);
  takeLollipops(player);
  fillLollipopStand(player);
  takeRingAndStick(player, 4);
  turnPairs(player);
  takeJars(player);
  emptyJars(player);
  fillBox(player);
  takeRingAndStick(player, 2);
  buyGumballs(player);
  fillRack(player);
  takeRingAndStick(player, 3);
}

void winTray(Player& player) {
  fillBandstand(player);
  player.press("object26");
}

void winJug(Player& player) {
  fillPosts(player);
  player.press("object24");
  fillToyPlaces(player);
  player.press("object25");
}

void mouldChocolates(Player& player) {
  // Moulds 1 and 2 are reached from "pg1", 3 and 4 from "pg2", so the player moves only at 1 and
  // 3. For each mould the jug comes first, then the tray, and then the press on the tray itself.
  for (int k = 1; k <= 4; ++k) {
    if (k == 1) visit(player, "pg1", {"hit5"});
    if (k == 3) visit(player, "pg2", {"hit3"});
    player.use(kJug, numbered("gem", k));
    player.use(kTray, numbered("choco", k));
    player.press(numbered("tray", k));
  }
}

}  // namespace level1

void solveLevel1(Player& player) {
  level1::winRingsAndSticks(player);
  level1::winTray(player);
  level1::winJug(player);
  level1::mouldChocolates(player);
  level1::fillDoor(player);
  player.waitFor(Page::LevelComplete);
}

}  // namespace toffle
