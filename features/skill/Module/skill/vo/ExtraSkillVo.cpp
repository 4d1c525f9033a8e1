/*
 * Answers with a skill's own override where one is set, else with the value of oriSkill.
 */
#include "features/skill/Module/skill/vo/ExtraSkillVo.h"

#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"

namespace Module::skill::vo {

std::string ExtraSkillVo::name() const {
    if (_name) return *_name;
    return oriSkill ? oriSkill->skillName : std::string();
}

std::optional<std::string> ExtraSkillVo::des() const {
    if (_des) return _des;
    if (oriSkill) return oriSkill->des;
    return std::nullopt;
}

double ExtraSkillVo::cd() const {
    if (_cd > 0) return _cd;
    return oriSkill ? oriSkill->cd : 0;
}

// With entries for levels 0 to 3, level 1 returns the cost stored in the level 2 entry, and level
// 3 returns -1.
int32_t ExtraSkillVo::cost() const {
    if (level == maxLevel()) return -1;
    for (const auto& entry : talentSkills)
        if (entry && entry->level == level + 1) return entry->cost;
    return -1;
}

}  // namespace Module::skill::vo
