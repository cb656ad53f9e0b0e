#include "rooms/level5/clips.h"

#include "rooms/framework/steps.h"

namespace toffle::level5 {
namespace {

using namespace steps;

// The mouse hides in one bag after another.
Script bags() {
  return {{1, {trigger("bag1", {set("ph5"), show(2)})}},
          {2, {trigger("bag2", {set("ph6"), show(5)})}},
          {5, {trigger("bag3", {set("ph7"), show(9)})}},
          {9, {trigger("bag4", {set("ph8"), show(11)})}},
          {11, {trigger("bag5", {set("ph9"), show(13)})}},
          {13, {trigger("bag6", {set("ph10"), show(14)})}},
          {14, {offer("object8")}}};
}

Script sacks() {
  return {{1, {trigger("sacks1", {set("ph11"), show(2)})}},
          {2, {useTarget("hitobj3")}},
          {3, {nextAfter()}},
          {4, {nextAfter()}},
          {5, {unblock(), offer("object4")}}};
}

// In these two, `pickup` is `offer` at close range and `picture` from further away.
Script niche(Step (*pickup)(std::string)) {
  return {{1, {trigger("candyjar", {set("ph12"), show(2)})}}, {2, {pickup("object5")}}};
}

Script slices(Step (*pickup)(std::string)) {
  return {
      {1,
       {pickup("object14"), pickup("object15"), pickup("object16"), pickup("object17"), pickup("object18")}}};
}

Script brokenHeart() {
  return {{1, {useTarget("hitobj1")}}, {2, {trigger("hitclue2", {set("ph3"), show(3)})}}};
}

Script corkedJar() {
  return {{1, {useTarget("hitobj2")}},
          {2, {nextAfter()}},
          {3, {nextAfter()}},
          {4, {nextAfter()}},
          {5, {unblock(), trigger("bott1", {set("ph4"), show(6)})}},
          {6, {offer("object12")}}};
}

// Once the key is in, there is no going back until the fifth knob is turned.
Script boltedDoor() {
  return {{2, {hide("backbtn"), trigger("doork", {set("ph17"), show(3)})}},
          {3, {trigger("doork1", {set("ph18"), show(4)})}},
          {4, {trigger("doork2", {set("ph19"), show(5)})}},
          {5, {trigger("doork3", {set("ph20"), show(6)})}},
          {6, {trigger("doork4", {set("ph21"), show(7)})}},
          {7, {reveal("backbtn"), trigger("door", {set("ph14"), show(8)})}},
          {8, {after(300, {view("s17")})}}};
}

Script doorAjar() {
  return {{8, {trigger("door2", {set("ph16"), show(9)})}}, {9, wayOut(HandOff::ScoreFirst)}};
}

// How three of the puzzles look from a step away.

void jumbleHouse(const Cue& cue) {
  constexpr int kTiles = 9;
  constexpr int kQuarterTurns = 4;
  shuffleDials(cue.clip, "z", kTiles, kQuarterTurns, cue.room.random());
}

void seatBee(const Cue& cue) { cue.clip.child("z4").show(2); }

// Once `opened` holds, the lock shows the room's code.
Step showFlowerLock(const std::string& opened) {
  return {[opened](const Cue& cue) {
            const std::vector<int> flowers =
                cue.room.holds(opened) ? cue.room.genArray() : std::vector(4, kFirstFlower);
            int dial = 0;
            for (const int flower : flowers) cue.clip.child("z", ++dial).show(flower);
          },
          opened};
}

}  // namespace

std::vector<ClipClass> clipClasses() {
  return {
      // Where things are done.
      {"hghdege_437", holder(2, "object1")},    // The icing cupboard.
      {"houseCupboard", holder(2, "object2")},  // Its neighbour.
      {"sagfb_447", holder(2, "object3")},      // The casket.
      {"hgf_452", holder(2, "object6")},        // The flower cupboard.
      {"sdf_460", holder(2, "object7")},        // The counter.
      {"dscopy_445", slices(offer)},
      {"gfb_449", bags()},
      {"vbsdfcopy_450", sacks()},
      {"gdx_451", niche(offer)},
      {"dfzxc_462", {{2, {after(100, {view("s14")})}}}},  // The cans, once all are full.
      {"cxfdz_464", boltedDoor()},
      {"jitujtuty_477", doorAjar()},
      // The same things, seen from further away.
      {"uiklyik_311", twin(2, "object1")},
      {"rrh_321", twin(2, "object2")},
      {"tyguryh_343", twin(2, "object3")},
      {"jtyuty_474", twin(2, "object6")},
      {"hftyh_472", twin(2, "object7")},
      {"gdgddgf_357", slices(picture)},
      {"hyhrege_346", twin(14, "object8")},
      {"dgfgsdf_338", twin(5, "object4")},
      {"nicheTwin", twin(2, "object5")},
      {"dtgfd_473", niche(picture)},  // From the door, the big jar is within reach.
      {"hhryhry_440", {{1, {jumbleHouse}}}},
      {"Symbol77_363", {{1, {seatBee}}}},
      {"frwrfwerf_453", {{1, {showFlowerLock("openchocky")}}}},
      // In the examine panels.
      {"fbg_408", wrapped({{"clue1", "ph1"}}, "object9")},    // The recipe book.
      {"sdgf_412", wrapped({{"clue2", "ph2"}}, "object10")},  // The bundle.
      {"Symbol26copy3_420", holder(1, "object11")},           // The tart.
      {"hjygfj_428", holder(1, "object13")},                  // The scoop.
      {"Symbol25copy4_416", brokenHeart()},
      {"hgfj_423", corkedJar()},
  };
}

}  // namespace toffle::level5
