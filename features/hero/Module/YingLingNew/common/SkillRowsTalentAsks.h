#pragma once
// What the hero screens ask of the talents: an enhanced skill's row by id and
// level. Unanswered: no enhanced skills.
#include <cstdint>
#include <optional>

#include "features/hero/Module/YingLingNew/common/SkillRows.h"
#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew::common {

struct SkillRowsTalentAsks {
    static constexpr const char* NAME = "SkillRowsTalentAsks";
    virtual ~SkillRowsTalentAsks() = default;

    virtual std::optional<SkillLine> extraSkill(int32_t /*id*/, int32_t /*level*/) {
        ::common::Seams::unanswered(NAME, "extraSkill");
        return std::nullopt;
    }
};

}  // namespace Module::YingLingNew::common
