#pragma once
// What the level-up prompt asks the level rewards: whether a level has a
// reward screen of its own; none without an answer.
#include <cstdint>
#include <optional>

#include "services/common/Seams/Seam.h"

namespace GameBase::role {

struct RoleRewardsAsks {
    static constexpr const char* NAME = "RoleRewardsAsks";
    virtual ~RoleRewardsAsks() = default;
    // The level of the level-reward entry with the smallest level at or above `level`.
    virtual std::optional<int32_t> levelRewardLevel(int32_t /*level*/) {
        common::Seams::unanswered(NAME, "levelRewardLevel");
        return std::nullopt;
    }
};

}  // namespace GameBase::role
