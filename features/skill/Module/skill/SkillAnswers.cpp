/*
 * Answers questions from other screens out of the skill feature's singletons, so those screens
 * depend on small interfaces and not on the controllers. The answer objects hold no state: a call
 * fetches the manager or controller, then copies the result into the caller's own row type.
 * provideSkillAnswers has to run before a screen can get these answers.
 */
#include "features/skill/Module/skill/SkillAnswers.h"

#include <memory>

#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/TSkillMgr.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/vo/ExtraSkillVo.h"
#include "features/skill/Module/skill/vo/TalentSkill.h"

namespace Module::skill {

double MainpageSkillAnswers::count(Module::mainpage::controller::MainpageQuery query) {
    // Queries other than TalentUpgrades get 0. Until the talent list arrives no upgrade counts as
    // running, so the answer is then the full VIP allowance.
    if (query != Module::mainpage::controller::MainpageQuery::TalentUpgrades) return 0;
    return control::TalentController::getInstance()->getNowCanUpgradeNum();
}

std::optional<Module::YingLingNew::common::SkillLine> SkillRowsTalentAnswers::extraSkill(int32_t id, int32_t level) {
    auto skill = manager::TSkillMgr::getInstance()->getExtraSkillVo(id, level);
    if (!skill) return std::nullopt;
    Module::YingLingNew::common::SkillLine line;
    line.id = skill->id;
    line.level = skill->level;
    line.name = skill->name();
    line.des = skill->des().value_or("");
    // The quality comes from the linked oriSkill, which may be null; 0 then stands for no quality.
    line.quality = skill->oriSkill ? skill->oriSkill->quality : 0;
    line.cd = skill->cd();
    return line;
}

std::optional<GameBase::MinorFight::view::MinorSceneTalentAsks::TalentRow> MinorSceneTalentAnswers::talentRow(
    int32_t skillId, int32_t level) {
    auto row = manager::Talentmanager::getInstance()->getTalentSkillVobySkillIdAndLv(skillId, level);
    if (!row) return std::nullopt;
    // The row is filled by position, so turn must stay before turn_des.
    return TalentRow{row->turn, row->turn_des};
}

int32_t DeliverTalentAnswers::talentNum(int32_t mercId) {
    // Asking about a hero without a record gives 0, and may add a zero record to the controller's
    // stored list.
    return control::TalentController::getInstance()->getTalentNum(static_cast<Socket::MercId>(mercId));
}

void provideSkillAnswers() {
    using ::common::Seams::Seam;
    Seam<Module::mainpage::controller::MainpageSkillAsks>::provide(std::make_shared<MainpageSkillAnswers>());
    Seam<Module::YingLingNew::common::SkillRowsTalentAsks>::provide(std::make_shared<SkillRowsTalentAnswers>());
    Seam<GameBase::MinorFight::view::MinorSceneTalentAsks>::provide(std::make_shared<MinorSceneTalentAnswers>());
    Seam<Module::YingLingNew::YLDeliver::view::YLDeliverTalentAsks>::provide(std::make_shared<DeliverTalentAnswers>());
}

}  // namespace Module::skill
