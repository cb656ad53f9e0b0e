// The items of level 1, by the numbers of their icons.
#pragma once

namespace toffle::level1 {

// The numbers recur in flags and clip names: the jars 5 to 7 are `n5` to `n7` and `object5` to
// `object7`. Renumbering one here means changing those too.
constexpr int kBonbon = 1;
constexpr int kCone = 2;  // Later the candyfloss.
constexpr int kRings = 3;
constexpr int kSticks = 4;
constexpr int kChinaJar = 5;
constexpr int kCoinJar = 6;
constexpr int kSweetJar = 7;
constexpr int kCoins = 8;
constexpr int kEgg = 9;
constexpr int kJellyBean = 10;
constexpr int kGumdrop = 11;
constexpr int kPeppermint = 12;
constexpr int kStrawberry = 13;
constexpr int kLemon = 14;
constexpr int kToffee = 15;
constexpr int kLollipops = 16;
constexpr int kHorse = 17;
constexpr int kBoat = 18;
// The gumballs do not leave the machine in this order: it gives 20, 22, 19, then 21.
constexpr int kGreenGumball = 19;
constexpr int kBlueGumball = 20;
constexpr int kYellowGumball = 21;
constexpr int kRedGumball = 22;
constexpr int kKey = 23;
constexpr int kDuck = 24;
constexpr int kJug = 25;
constexpr int kTray = 26;
constexpr int kGiftBox = 27;

}  // namespace toffle::level1
