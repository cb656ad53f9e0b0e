// How the flags show in the room. Every view sees its whole wall, so one list serves them all.
#include "rooms/level1/rules.h"

namespace toffle::level1 {
namespace {

constexpr int kHidden = Restore::kHidden;

// Gathers rows of a flag, a path, a frame and sometimes the views they are meant for, in the order
// in which they are added.
class RestoreList {
 public:
  std::vector<Restore> rules;

  void add(const std::vector<Restore>& more) { rules.insert(rules.end(), more.begin(), more.end()); }

  // The places `path`1 to `path``count` show what the flags from `family``first` on have put in them.
  void addPlaces(const std::string& path, int count, const std::string& family, int first = 1) {
    // With 6 places and `first` 3, `puzz3` fills `box.r1` and `puzz8` fills `box.r6`.
    for (int k = 1; k <= count; ++k) rules.push_back({numbered(family, first + k - 1), numbered(path, k), 2});
  }

  // A cupboard that opens on a ring and a stick.
  void addCupboard(const std::string& opened, const std::string& path, int frame, int k) {
    // For k = 3 in `smallberow`, `r3` hides `smallberow.ring3` and `s3` hides `smallberow.stick3`.
    add({{opened, path, frame},
         {numbered("r", k), numbered(path + ".ring", k), kHidden},
         {numbered("s", k), numbered(path + ".stick", k), kHidden}});
  }
};

void addCounterWall(RestoreList& list) {
  for (const std::string machine : {"cotton1", "cc_mc"}) {
    // `ko` leads to frame 4, not 3, because the machine's frame 3 only waits before moving on to
    // 4.
    list.add({{"h23", machine, 2}, {"ko", machine, 4}, {"h21", machine + ".cottoncandy", kHidden}});
  }
  list.add({{"n27", "object27", kHidden}, {"n17", "object17", kHidden}, {"n17", "object1", kHidden, "s21"}});

  // Frame 2 is the open cabinet and frame 1 the shut one. Either flag means that the pairs have
  // been solved, so both hide `hits6`.
  list.add(
      {{"puz1", "berow", 2}, {"puz2", "berow", 1}, {"puz1", "hits6", kHidden}, {"puz2", "hits6", kHidden}});
  // Once the cabinet is shut again its cards lie face up, as `shutCabinet` leaves them.
  for (int k = 1; k <= 8; ++k) list.add({{"puz2", numbered("berow.p", k), 2}});
  for (int k = 5; k <= 7; ++k) list.add({{numbered("n", k), numbered("berow.object", k), kHidden}});
  // The same three toys show in three clips, so each needs its own rows.
  for (const char* places : {"berow.draw1.ty", "hits22.ty", "ty"}) list.addPlaces(places, 3, "toy");
  list.add({{"toy4", "berow.draw1", 2}, {"n25", "berow.draw1.object25", kHidden}, {"toy4", "hits22", 2}});

  for (int k = 1; k <= 4; ++k) {
    // Frame 1 is the empty tube, so `g1` leads to frame 2 and `g4` to frame 5.
    list.add({{numbered("g", k), "tube", k + 1}, {numbered("g", k), "tube.tubein", k + 1}});
  }
  list.addCupboard("g5", "smallberow", 2, 3);

  list.addPlaces("st", 4, "stk");
  list.addPlaces("stickstand.hl", 4, "hol");
  list.add({{"stk5", "ringbrw", 2},
            {"n24", "ringbrw.object24", kHidden},
            {"hol5", "stickbrw", 2},
            {"n26", "stickbrw.object26", kHidden}});
}

void addWindowWall(RestoreList& list) {
  // In "s21" the name object1 is a hotspot's.
  list.add({{"n1", "object1", kHidden, "pg2 s1 s15 s27"},
            {"n18", "object18", kHidden},
            {"po2", "pop2", kHidden},
            {"po3", "pop3", kHidden},
            {"n21", "jargum", 16},
            {"h22", "stand_mc", 2},
            {"puzz2", "box", 3}});
  list.addCupboard("h22", "door1", 2, 1);
  // Starts at `puzz3`, since `puzz1` belongs to the egg and `puzz2` puts the box itself on frame
  // 3.
  list.addPlaces("box.r", 6, "puzz", 3);
  list.addCupboard("puzz9", "box", 15, 2);
  list.addPlaces("lolberow.c", 3, "l");
  list.addCupboard("l4", "lolberow", 5, 4);
  list.addPlaces("finaldr.dr", 4, "drr");
  list.add({{"finend", "finaldr", 6, "s27"}});
}

void addMoulds(RestoreList& list) {
  // Each mould has three flags. For k = 2, `gm2` fills it (frame 3), `gm7` has it done (frame 5)
  // and `gm8` hides `gem2.tray2`. Frame 4 is left out because it only leads on to 5. The tray's
  // number, 4 + 2k, must match the one that the mould's script sets.
  for (int k = 1; k <= 4; ++k) {
    const std::string mould = numbered("gem", k);
    list.add({{numbered("gm", k), mould, 3},
              {numbered("gm", 3 + 2 * k), mould, 5},
              {numbered("gm", 4 + 2 * k), numbered(mould + ".tray", k), kHidden}});
  }
}

}  // namespace

const std::vector<Restore>& restores() {
  // Built on the first call and then shared, so the returned reference stays valid between calls.
  static const std::vector<Restore> kRules = [] {
    RestoreList list;
    addCounterWall(list);
    addWindowWall(list);
    addMoulds(list);
    return list.rules;
  }();
  return kRules;
}

}  // namespace toffle::level1
