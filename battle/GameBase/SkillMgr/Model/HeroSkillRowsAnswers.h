#pragma once
// The skill tables' answers to the hero screens: leader skill and main skill
// rows by id.
#include "features/hero/Module/YingLingNew/common/SkillRowsBattleAsks.h"

namespace GameBase::SkillMgr::Model {

class HeroSkillRowsAnswers : public Module::YingLingNew::common::SkillRowsBattleAsks {
public:
    std::optional<Module::YingLingNew::common::SkillLine> leaderSkill(int32_t id) override;
    std::optional<Module::YingLingNew::common::SkillLine> skillMain(int32_t id) override;
};

}  // namespace GameBase::SkillMgr::Model
