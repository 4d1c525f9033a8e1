#pragma once
// What the level-up prompt asks the hero roster: its account cost table. No
// entry and no energy without an answer.
#include <cstdint>
#include <optional>

#include "services/common/Seams/Seam.h"

namespace GameBase::role {

struct RoleHeroAsks {
    static constexpr const char* NAME = "RoleHeroAsks";
    struct CostEntry {
        int32_t cost = 0;   // the line-up cost cap at the level
        int32_t power = 0;  // the energy given for the level-up from the level
    };
    virtual ~RoleHeroAsks() = default;
    virtual std::optional<CostEntry> upgradeVo(int32_t /*level*/) {
        common::Seams::unanswered(NAME, "upgradeVo");
        return std::nullopt;
    }
    // The energy of the levels from `from` up to `to` - 1.
    virtual int32_t power(int32_t /*from*/, int32_t /*to*/) {
        common::Seams::unanswered(NAME, "power");
        return 0;
    }
};

}  // namespace GameBase::role
