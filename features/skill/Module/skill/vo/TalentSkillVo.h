#pragma once
// One talent level of a skill: `id` is the skill id, `cost` the level's talent points.
#include "features/skill/Module/skill/view/talent/SkillInfo.h"

namespace Module::skill::vo {

class TalentSkillVo : public view::talent::SkillInfo {
public:
    using SkillInfo::SkillInfo;

    double cd = 0;
    double effect1 = 0;
    double effect1time = 0;
    int32_t buffid = 0;
    double bufftime = 0;
};

}  // namespace Module::skill::vo
