#pragma once
// What the battle scene asks of the talents: a skill's talent row at a level
// {turn, turn_des}. Unanswered: none, the skill's own row is shown.
#include <cstdint>
#include <optional>
#include <string>

#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::view {

struct MinorSceneTalentAsks {
    static constexpr const char* NAME = "MinorSceneTalentAsks";
    struct TalentRow {
        int32_t turn = 0;
        std::string turn_des;
    };
    virtual ~MinorSceneTalentAsks() = default;

    virtual std::optional<TalentRow> talentRow(int32_t /*skillId*/, int32_t /*level*/) {
        ::common::Seams::unanswered(NAME, "talentRow");
        return std::nullopt;
    }
};

}  // namespace GameBase::MinorFight::view
