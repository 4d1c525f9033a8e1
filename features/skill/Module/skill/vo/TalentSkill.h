/*
 * Holds one row per skill and level, looked up by both. A skillCD of 0 or less leaves the skill's
 * own cool-down in force, and desc is the text the skill panel prints.
 */
#pragma once
// One talent skill level ("talent_skill1.xml").
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::skill::vo {

class TalentSkill : public runtime::Record {
public:
    VELMORA_RECORD(TalentSkill,
        (int32_t, id),
        (int32_t, skillId),
        (int32_t, level),
        (int32_t, talentPoint),
        (double, skillCD),
        (int32_t, effectParam),
        (int32_t, holdTime),
        (int32_t, buffId),
        (int32_t, buffHoldTime),
        (std::string, desc),
        (std::string, oldDesc),
        (int32_t, turn),
        (std::string, turn_des))
};

}  // namespace Module::skill::vo
