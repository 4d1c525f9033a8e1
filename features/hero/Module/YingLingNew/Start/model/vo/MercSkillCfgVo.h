#pragma once
// The skills of one hero definition ("yl_skill.xml"): four slots, each with the
// level it opens at and its skill, both as the table's text.
#include <array>
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercSkillCfgVo : public runtime::Record {
public:
    struct Slot {
        std::string openLv;
        std::string skillId;
    };
    static constexpr int SLOTS = 4;

    VELMORA_RECORD(MercSkillCfgVo,
        (int32_t, mercCfgId),
        (int32_t, skill_lead),
        (int32_t, skill_aoyi))

    // Slots 1 to 4 in order.
    std::array<Slot, SLOTS> skill;
};

}  // namespace Module::YingLingNew::Start::model::vo
