#pragma once
// The levels that carry a reward, from the served level reward table: a role
// whose level rises to one of them is told so with the notice 4900.
#include <cstdint>
#include <set>
#include <string>

namespace server::game {

struct LevelRewards {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/level_reward.xml";
    static constexpr int32_t NOTICE = 4900;

    // No table: no level carries a reward. Throws std::runtime_error naming the
    // file when it is too large or not XML.
    static LevelRewards load(const std::string& dataFolder);

    // A rise from `from` to `to` ends on a rewarded level.
    bool reached(int32_t from, int32_t to) const { return to > from && levels.count(to) > 0; }

    std::set<int32_t> levels;
};

}  // namespace server::game
