#pragma once
// What the emblem and gem set bonuses share: for each level, the pieces the
// line-up wears at that level or above, and the highest level whose count
// reaches a tier.
#include <algorithm>
#include <cstdint>
#include <map>

namespace Module::Item::Main {

struct SetBonusCount {
    int32_t atv = -1;  // the tier reached, -1 for none
    int32_t num = 0;   // the pieces counted at the level that reached it
    std::map<int32_t, int32_t> all;
};

// `counts`: pieces by their own level. `topTierLevel()` (asked only when a
// level of 1 or more is worn, so the tier table loads then) is the highest
// level any tier names: counting stops there, so a huge level costs no more
// than a small one. `activate(level, count)` gives the tier a count reaches at
// a level, 0 or less for none.
template <class TopTierLevel, class Activate>
SetBonusCount countSetBonus(const std::map<int32_t, int32_t>& counts, TopTierLevel&& topTierLevel,
                            Activate&& activate) {
    SetBonusCount info;
    const int32_t top = counts.empty() ? -1 : counts.rbegin()->first;
    if (top < 1) {
        // Levels below 1 keep their plain counts.
        info.all = counts;
        return info;
    }
    const int32_t last = std::min(top, std::max(topTierLevel(), 1));
    int32_t atLeast = 0;
    for (auto it = counts.rbegin(); it != counts.rend() && it->first > last; ++it) atLeast += it->second;
    for (const auto& [level, n] : counts)
        if (level < 1) info.all[level] = n;
    for (int32_t j = last; j >= 1; --j) {
        auto it = counts.find(j);
        if (it != counts.end()) atLeast += it->second;
        info.all[j] = atLeast;
    }
    for (int32_t i = last; i >= 1; --i) {
        const int32_t tier = activate(i, info.all[i]);
        if (tier > 0) {
            info.atv = tier;
            info.num = info.all[i];
            return info;
        }
    }
    return info;
}

}  // namespace Module::Item::Main
