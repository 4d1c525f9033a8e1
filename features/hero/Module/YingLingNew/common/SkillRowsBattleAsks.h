#pragma once
// What the hero screens ask of the battle's skill tables: a leader skill's row
// and a skill's main row by id. Unanswered: no row, the line shows nothing.
#include <cstdint>
#include <optional>

#include "features/hero/Module/YingLingNew/common/SkillRows.h"
#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew::common {

struct SkillRowsBattleAsks {
    static constexpr const char* NAME = "SkillRowsBattleAsks";
    virtual ~SkillRowsBattleAsks() = default;

    virtual std::optional<SkillLine> leaderSkill(int32_t /*id*/) {
        ::common::Seams::unanswered(NAME, "leaderSkill");
        return std::nullopt;
    }
    virtual std::optional<SkillLine> skillMain(int32_t /*id*/) {
        ::common::Seams::unanswered(NAME, "skillMain");
        return std::nullopt;
    }
};

}  // namespace Module::YingLingNew::common
