#pragma once
// The world of the hero bond benchmarks: 500 owned heroes over 100 families
// (two definitions each, star 3 and star 5), 200 bond rows (50 bonds at four
// stars; the first ten over the families of the ten line-up heroes, so some
// are active), the small-mate and cost tables and the bonds window's layouts,
// in a bundle written once per process.
namespace Module::YingLingNew::Start::model {
class YLStartManager;
}

namespace herobench {

constexpr int kFamilies = 100;
constexpr int kHeroes = 500;
constexpr int kBonds = 50;
constexpr int kStarsPerBond = 4;
// Heroes 1 to 10 stand in the line-ups (1 to 5 in line-up 1), families 1 to 10.
constexpr int kLineUp = 10;

// Points the game's folders at the bundle and fills the hero store, again after
// the store was reset; the tables are read before it returns.
Module::YingLingNew::Start::model::YLStartManager& bondWorld();

}  // namespace herobench
