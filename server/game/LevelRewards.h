#pragma once
// The levels that carry a reward, from the served level reward table: a role
// whose level rises to one of them is told so with the notice 4900, and every
// rewarded level a rise passes pays its reward into the purse.
#include <cstdint>
#include <map>
#include <string>

namespace server::game {

struct LevelRewards {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/level_reward.xml";
    static constexpr int32_t NOTICE = 4900;

    // No table: no level carries a reward. Throws std::runtime_error naming the
    // file when it is too large or not XML, or a row's reward is of no kind the
    // purse holds ("diamond", "gold", "crystal") or below 0.
    static LevelRewards load(const std::string& dataFolder);

    // A rise from `from` to `to` ends on a rewarded level.
    bool reached(int32_t from, int32_t to) const { return to > from && levels.count(to) > 0; }

    struct Pay {
        int64_t diamonds = 0, gold = 0, crystals = 0;
        bool any() const { return diamonds > 0 || gold > 0 || crystals > 0; }
    };
    // What the rewarded levels above `from` up to `to` give.
    Pay payFor(int32_t from, int32_t to) const;

    std::map<int32_t, Pay> levels;
};

}  // namespace server::game
