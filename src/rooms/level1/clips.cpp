// What the shop's scripted clips and close-ups do, and what follows a pickup.
#include "rooms/level1/items.h"
#include "rooms/level1/rules.h"
#include "rooms/level1/shop_steps.h"

namespace toffle::level1 {
namespace {

using namespace steps;

constexpr const char* kJarsTaken = "n5 n6 n7";

// Arms the children `prefix`1 to `prefix``count`, but for those whose flag of the family `filled` is set.
Steps useTargets(const std::string& prefix, int count, const std::string& filled = {}) {
  Steps steps;
  for (int k = 1; k <= count; ++k) {
    steps.push_back(when(filled.empty() ? "" : numbered("!" + filled, k), {useTarget(numbered(prefix, k))}));
  }
  return steps;
}

Steps ringAndStick(int k) { return {offer(numbered("ring", k)), offer(numbered("stick", k))}; }

// A content that is its own wrapping: any press on it opens it.
Script selfWrapped(const std::string& opened, std::string pickup, const Steps& alsoOnPress = {}) {
  Steps onPress{set(opened), show(2)};
  onPress.insert(onPress.end(), alsoOnPress.begin(), alsoOnPress.end());
  const Step wire{[onPress](const Cue& cue) { cue.clip.onPress([cue, onPress] { run(onPress, cue); }); },
                  flagsOf(onPress)};
  return {{1, {wire}}, {2, {offer(std::move(pickup))}}};
}

Script flossMachine() {
  return {
      {2, {trigger("sticko", {clearGlows(), set("ko"), show(3)})}},
      {3, {after(300, {clearGlows(), show(4), advert()})}},
      {4,
       {trigger("cottoncandy", {hide("cc_mc.cottoncandy"), clear("h2"), set("h21"), takeBack(kCone, 2)})}}};
}

// Four frames to a gumball: waiting for a coin, coin in, crank turning, gumball out.
Script gumballMachine() {
  return {{2, {trigger("button1", {clearGlows(), set("gemm2"), show(3)})}},
          {3, {nextAfter()}},
          {4, {offer("object20")}},
          {5, {useTarget("hitggg8")}},
          {6, {trigger("button2", {set("gemm4"), show(7)})}},
          {7, {nextAfter()}},
          {8, {offer("object22")}},
          {9, {clear("n22"), useTarget("hitgg")}},
          {10, {trigger("button3", {set("gemm6"), show(11)})}},
          {11, {nextAfter()}},
          {12, {offer("object19")}},
          {13, {clear("n19"), useTarget("hitg")}},
          {14, {trigger("button4", {set("gemm8"), show(15), later(600, {useUp(kCoins)})})}},
          {15, {nextAfter()}},
          {16, {offer("object21")}}};
}

Script rack() {
  Script script;
  for (int k = 1; k <= 4; ++k) script[k] = {useTarget(numbered("tube", k))};
  return script;
}

// From afar the open tube takes its gumball too. To any other press it is just a part of the rack's hotspot.
Script distantRack() {
  Script script;
  for (int k = 2; k <= 4; ++k) {
    script[k] = {[k](const Cue& cue) {
      Clip& tube = cue.clip.child("tube", k);
      tube.onPress([&shop = shopOf(cue), &tube] {
        if (shop.selected(useOf(tube.name()).item)) return shop.hitfunction(tube);
        const Clip& hotspot = shop.clip.child(shop.clip.label() == "pg1" ? "hit9" : "hits11");
        if (const Action zoom = hotspot.handler(Input::Press)) zoom();
      });
    }};
  }
  return script;
}

Script mould(int k) {
  const std::string tray = numbered("tray", k);
  Steps takeTray{hide(numbered("gem", k) + "." + tray), set(numbered("gm", 4 + 2 * k)),
                 takeBack(kTray, k + 1), call(&Shop::armView)};
  if (k == 4) takeTray.push_back(useUp(kJug));
  return {{3, {useTarget(numbered("choco", k))}}, {4, {nextAfter()}}, {5, {trigger(tray, takeTray)}}};
}

// Shuts the cabinet, with the cards on its doors face up.
Step shutCabinet() {
  return [](const Cue& cue) {
    Clip& cabinet = cue.room.clip.child("berow");
    cabinet.show(1);
    for (int k = 1; k <= 8; ++k) cabinet.child("p", k).show(2);
  };
}

Script cabinet() {
  return {{1, {when("puz2", {trigger("openpuzdr", {clear("puz2"), set("puz1"), show(2)})})}},
          {2,
           {set("norm"), hide("hits6"), offer("object5"), offer("object6"), offer("object7"),
            when(kJarsTaken, {trigger("closebrw", {clear("norm"), set("puz2"), set("puz2v"), clear("puz1"),
                                                   shutCabinet()})})}}};
}

Script cabinetBesideMoulds() {
  return {{2, {when(kJarsTaken, {trigger("closebrw", {set("puz2"), shutCabinet()})})}}};
}

Script door() {
  const Step swing = [](const Cue& cue) {
    Clip& leaf = cue.clip.child("swing");
    leaf.play(leaf.frame());
  };
  return {{1, useTargets("dr", 4)},
          {6, {swing, hide("back_btn"), later(300, {handOff(HandOff::SaveFirst)})}}};
}

}  // namespace

const std::vector<ClipClass>& clipClasses() {
  static const std::vector<ClipClass> kClasses{
      {"uyidfyuooih_854", flossMachine()},
      {"fvyuidcty9isxdtyo_1077", gumballMachine()},
      {"fvhiusdtyitfgicopy2_1155", rack()},
      {"fvhiusdtyitfgicopy4_837", distantRack()},
      {"ywryuaetu_869", mould(1)},
      {"fRStaeyus6ry_874", mould(2)},
      {"fygusrtudtyi_1063", mould(3)},
      {"gvuhioxct7uo_1034", mould(4)},
      {"guidtocopy4_1137", cabinet()},
      {"guidtocopy10_1175", cabinetBesideMoulds()},
      {"guidtocopy3_1051", door()},
      // The moulds, seen beside the cabinet.
      {"xcvxcvxcvxcv_1133", {{1, {trigger("gemhit", {view("s24")})}}}},
      // The selection box.
      {"tguyidc7tuio_1089", {{3, useTargets("r", 6)}, {15, ringAndStick(2)}}},
      // The bandstand.
      {"fyuisxt7yifyi_862", {{1, {when("s1 s2 s3 s4", useTargets("hl", 4, "hol"))}}}},
      // The lollipop stand's cupboard.
      {"FTUYSXRTYcopy6_1044", {{5, ringAndStick(4)}}},
      // The cupboards under the candyfloss stand, the rack, the hoopla game and the bandstand; the toy
      // drawer.
      {"FYUISTUIFYIcopy4_1041", {{2, ringAndStick(1)}}},
      {"FYUISTUIFYIcopy3_831", {{2, ringAndStick(3)}}},
      {"FYUISTUIFYI_825", holder(2, "object24")},
      {"vgfhuywsrtudety_821", holder(2, "object26")},
      {"uidfuofyvcopy_882", holder(2, "object25")},
      // In the examine panels: the bonbon, the three jars, the egg, the gift box.
      {"dfbvg_1011", selfWrapped("h11", "object2")},
      {"gfbhnfg_1013", wrapped({{"coinjar", "ja1"}}, "object8")},
      {"hf_1019", wrapped({{"jarr3", "ja3"}}, "object9")},
      {"fgbf_1023", wrapped({{"candyjar", "ja2"}}, "obj10")},
      {"gfhjrfh_1028", selfWrapped("puzz1", "object23", {advert()})},
      {"ghjtgnj_1030", holder(1, "pop1")},
  };
  return kClasses;
}

const std::map<std::string, Steps>& viewSteps() {
  static const std::map<std::string, Steps> kViews{
      {"s1", {offer("object1")}},
      {"s2", {when("!h23", {useTarget("cc_mc")})}},
      {"s4", {useTarget("stand_mc")}},
      {"s5", {call(&Shop::startPairs)}},
      {"s8", {when("!gemm1", {useTarget("jargum")})}},
      {"s9", {when("!puzz2", {useTarget("box")})}},
      {"s13", {offer("object27")}},
      {"s14", {offer("pop2"), offer("pop3")}},
      {"s15", {when("po1 po2 po3", useTargets("lolberow.c", 3, "l"))}},
      {"s16", {when("r1 r2 r3 r4", useTargets("st", 4, "stk"))}},
      {"s17", {trigger("hits", {view("s19")})}},
      {"s18", {offer("object17")}},
      {"s19", {offer("object17")}},
      {"s20", {offer("object18")}},
      {"s21", {trigger("object1", {view("s19")})}},
      {"s23", useTargets("ty", 3)},
      // Each mould waits until the tray is back from the one before.
      {"s24", {when("!gm1", {useTarget("gem1")}), when("gm6 !pap1", {useTarget("gem2")})}},
      {"s25", {when("gm8 !pap2", {useTarget("gem3")}), when("gm10 !pap3", {useTarget("gem4")})}},
  };
  return kViews;
}

const std::map<int, Steps>& pickupSteps() {
  // Shut straight after the last jar, the cabinet stays shut only until the view is left.
  static const Steps kAfterJar{
      when(kJarsTaken, {set("b1"), clear("norm"), trigger("berow.closebrw", {shutCabinet()})})};
  static const std::map<int, Steps> kPickups{
      {kChinaJar, kAfterJar},
      {kCoinJar, kAfterJar},
      {kSweetJar, kAfterJar},
      {kBlueGumball, {show("jargum", 5)}},
      {kRedGumball, {show("jargum", 9)}},
      {kGreenGumball, {show("jargum", 13)}},
      {kYellowGumball, {reveal("back_btn")}},
  };
  return kPickups;
}

}  // namespace toffle::level1
