#include "rooms/level4/clips.h"

#include "rooms/framework/steps.h"

namespace toffle::level4 {
namespace {

using namespace steps;

// Can be seen from the start, but opens only once the door in front of it has.
Script container(const char* door, const char* lid, const char* opened, const char* pickup) {
  return {{1, {trigger(lid, {when(door, {set(opened), show(2)})})}}, {2, {offer(pickup)}}};
}

Script merryGoRound() { return {{2, {trigger("merry1", {set("ph17"), show(3)})}}, {3, {offer("object7")}}}; }

// The swap board from further away, in a muddle of its own.
void shuffleTiles(const Cue& cue) {
  int tile = 0;
  for (const int picture : cue.room.random().generateRandom(1, 9)) cue.clip.child("s", ++tile).show(picture);
}

Script prizeDials() {
  const Success opensCupboard{
      .sets = "ph19", .removal = 1, .view = "s3", .viewDelay = 600, .advert = AdvertTime::Never};
  const DialLockRules lock{
      .dials = "z", .states = {1, 5}, .target = {1, 3, 2, 4}, .guard = "ph15", .success = opensCupboard};
  return {{1, {dialLock(lock)}}};
}

Script barrelHatch() { return {{2, {nextAfter()}}, {3, {unblock(), after(600, {view("s12")})}}}; }

Script tiedSack() {
  return {{2, {nextAfter()}}, {3, {nextAfter()}}, {4, {nextAfter()}}, {5, {unblock(), offer("object4")}}};
}

Script hungryRabbit() { return {{2, {nextAfter()}}, {3, {nextAfter()}}, {4, {unblock(), offer("object5")}}}; }

// Each coin shuts the slot until the crank has been turned. After the third, a capsule lies behind the flap.
Script coinMachine() {
  const auto coinIn = [](const char* flag, const char* crank, int turning) -> Steps {
    return {hide("hitobj5"), set(flag), trigger(crank, {show(turning)})};
  };
  const auto readyForCoin = [](const char* flag) -> Steps {
    return {set(flag), reveal("hitobj5"), unblock()};
  };
  const Steps turning{block(), nextAfter()};
  return {{2, coinIn("ph35", "click1", 3)},
          {3, turning},
          {4, readyForCoin("ph28")},
          {5, coinIn("ph36", "click2", 6)},
          {6, turning},
          {7, readyForCoin("ph29")},
          {8, coinIn("ph37", "click3", 9)},
          {9, turning},
          {10, {unblock(), set("ph30"), trigger("lollys", {set("ph26"), show(11)})}},
          {11, {trigger("lollys1", {set("ph27"), show(12)})}},
          {12, {offer("object10")}}};
}

// The third pop lights the wheel, and the player is taken back to see its hub open. Frame 6 just rests.
Script popStand() {
  return {{2, {set("ph31")}},
          {3, {set("ph32")}},
          {4, {set("ph33"), hide("backbtn"), nextAfter()}},
          {5, {set("ph34"), after(300, {reveal("backbtn"), view("bg1")})}}};
}

Script exitDoors() {
  return {{2, {trigger("way3", {set("ph24"), show(3)})}},
          {3, {trigger("way2", {set("ph25"), show(4)})}},
          {4, wayOut(HandOff::SaveFirst)}};
}

Script nestingJars() {
  return {{1, {trigger("jar1", {set("ph2"), show(2)})}},
          {2, {trigger("jar2", {set("ph3"), show(4)})}},
          {4, {trigger("jar3", {set("ph4"), show(6)})}},
          {6, {trigger("jar4", {set("ph5"), show(8)})}},
          {8, {trigger("jar5", {set("ph6"), show(11)})}},
          {11, {trigger("jar6", {set("ph7"), show(12)})}},
          {12, {offer("object15"), offer("object16"), offer("object17")}}};
}

Script fourScoops() {
  return wrapped({{"icecream1", "ph9"}, {"icecream2", "ph10"}, {"icecream3", "ph11"}, {"icecream4", "ph12"}},
                 "object13");
}

// The room tips it as the device tilts. A press empties it from any angle, so no device is left stuck.
Script tiltCone() {
  Script script{{1, {trigger("cone1", {set("ph13"), show(kConeOpened)})}},
                {kConeEmptied, {offer("object14"), set("shake")}}};
  for (int frame = kConeOpened; frame < kConeEmptied; ++frame)
    script[frame] = {trigger("cone2", {show(kConeEmptied)})};
  return script;
}

}  // namespace

std::vector<ClipClass> clipClasses() {
  const Script trunk = wrapped({{"cupbox", "ph16"}}, "object1");
  const Script biscuitBarrel = container("use1", "clickjar", "ph18", "object2");
  const Script basket = container("use2", "busket1", "ph21", "object3");
  const Script flossCupboard = holder(2, "object9");
  const Script heartDoor{{2, {after(300, {view("s7")})}}};
  const Script padlock{{2, {trigger("way1", {view("s18")})}}};
  return {
      // Where things are done.
      {"BXGBV_603", trunk},
      {"HGFB_615", merryGoRound()},
      {"gsd_619", heartDoor},
      {"NDFB_616", biscuitBarrel},
      {"Symbol54copy2_607", prizeDials()},
      {"ndcopy_606", flossCupboard},
      {"xcvsadg_621", coinMachine()},
      {"fzcv_624", popStand()},
      {"bgd_630", barrelHatch()},
      {"NDFS_627", basket},
      {"vbsdf_632", tiedSack()},
      {"nbdfxv_635", hungryRabbit()},
      {"rfvnbf_637", padlock},
      {"jghfnjgf_639", exitDoors()},
      // The same things, seen from further away.
      {"ghdfgdg_480", twin(2, "object1")},                                       // The trunk.
      {"iyki_613", {{1, {shuffleTiles}}}},                                       // The swap board.
      {"fhfh_501", twin(3, "object7")},                                          // The merry-go-round.
      {"fjhjnfth_484", twin(2, "object2")},                                      // The biscuit barrel.
      {"dryhe_638", twin(2, "object9")},                                         // The floss cupboard.
      {"jyhjdth_505", twin(12, "object10")},                                     // The coin machine.
      {"hnfhbd_511", {{5, {picture("object11")}}, {6, {picture("object11")}}}},  // The big wheel.
      {"ghjfh_487", twin(2, "object3")},                                         // The basket.
      {"wrq34eq23_499", twin(5, "object4")},                                     // The sack.
      {"fgrtet_513", twin(4, "object5")},                                        // The rabbit.
      // In the examine panels.
      {"dfgbgdfrg_565", wrapped({{"box1", "ph1"}}, "object8")},  // The prize box.
      {"dsgf_568", nestingJars()},
      {"dtgdg_579", holder(1, "object12")},          // The popcorn.
      {"dfghre_581", wrapped({{"clues1", "ph8"}})},  // The letter.
      {"dsrtgwt_584", fourScoops()},
      {"tdhdtgh_591", tiltCone()},
      {"esf_598", wrapped({{"cluesc", "ph15"}})},  // The ticket.
      // The jars' icon, which shows the coins that are left.
      {"dth_539", {{12, {picture("object15"), picture("object16"), picture("object17")}}}},
  };
}

}  // namespace toffle::level4
