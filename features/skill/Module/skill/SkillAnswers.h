#pragma once
// What the skills answer other screens: the home page's talent count, the hero
// details' enhanced skills, the battle scene's talent rows and the growth
// transfer's talent levels.
#include <cstdint>
#include <optional>

#include "battle/GameBase/MinorFight/view/MinorSceneTalentAsks.h"
#include "features/hero/Module/YingLingNew/common/SkillRowsTalentAsks.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverTalentAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageSkillAsks.h"

namespace Module::skill {

class MainpageSkillAnswers : public Module::mainpage::controller::MainpageSkillAsks {
public:
    double count(Module::mainpage::controller::MainpageQuery query) override;
};

class SkillRowsTalentAnswers : public Module::YingLingNew::common::SkillRowsTalentAsks {
public:
    std::optional<Module::YingLingNew::common::SkillLine> extraSkill(int32_t id, int32_t level) override;
};

class MinorSceneTalentAnswers : public GameBase::MinorFight::view::MinorSceneTalentAsks {
public:
    std::optional<TalentRow> talentRow(int32_t skillId, int32_t level) override;
};

class DeliverTalentAnswers : public Module::YingLingNew::YLDeliver::view::YLDeliverTalentAsks {
public:
    int32_t talentNum(int32_t mercId) override;
};

// Installs the four answers.
void provideSkillAnswers();

}  // namespace Module::skill
