#pragma once
// What the level-up prompt asks of later libraries: the account cost table of
// the hero roster, the level rewards and the newcomer guide's tap switch. The
// features install these; without a hook there is no entry, no reward and no
// guide to silence.
#include <cstdint>
#include <functional>
#include <optional>

namespace GameBase::role {

struct RoleNeighbours {
    struct CostEntry {
        int32_t cost = 0;   // the line-up cost cap at the level
        int32_t power = 0;  // the energy given for the level-up from the level
    };
    std::function<std::optional<CostEntry>(int32_t level)> upgradeVo;
    // The energy of the levels from `from` up to `to` - 1.
    std::function<int32_t(int32_t from, int32_t to)> power;
    // The level of the level-reward entry with the smallest level at or above `level`.
    std::function<std::optional<int32_t>(int32_t level)> levelRewardLevel;
    std::function<void(bool enabled)> setGuideInteractive;

    static RoleNeighbours& instance() {
        static RoleNeighbours hooks;
        return hooks;
    }
};

}  // namespace GameBase::role
