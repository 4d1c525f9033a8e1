#pragma once
// A skill with its talent levels: the base entry (level 0) first, then every
// talent level of the table.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/skill/Module/skill/view/talent/SkillInfo.h"

namespace GameBase::SkillMgr::Model::vo {
class BaseSkillMainVo;
}

namespace Module::skill::vo {

class ExtraSkillVo {
public:
    std::shared_ptr<GameBase::SkillMgr::Model::vo::BaseSkillMainVo> oriSkill;
    std::vector<std::shared_ptr<view::talent::SkillInfo>> talentSkills;
    double _cd = 0;
    std::optional<std::string> _name;
    int32_t level = 0;
    int32_t id = 0;
    std::optional<std::string> _des;
    int32_t turn = 0;
    std::string turn_des;

    std::string name() const;
    std::optional<std::string> des() const;
    double cd() const;
    int32_t maxLevel() const { return static_cast<int32_t>(talentSkills.size()) - 1; }
    // Talent points of the next level; -1 at the top or when the table lacks it.
    int32_t cost() const;
};

}  // namespace Module::skill::vo
