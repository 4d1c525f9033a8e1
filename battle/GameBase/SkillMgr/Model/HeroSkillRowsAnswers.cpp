/*
 * Answers the hero screens' questions about skills by looking up the row in SkillMgr and copying
 * its fields into a SkillLine. An id without a row gives nullopt.
 */
#include "battle/GameBase/SkillMgr/Model/HeroSkillRowsAnswers.h"

#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/LeaderSkillVo.h"

namespace GameBase::SkillMgr::Model {

using Module::YingLingNew::common::SkillLine;

std::optional<SkillLine> HeroSkillRowsAnswers::leaderSkill(int32_t id) {
    auto row = SkillMgr::GetInstance()->getLeaderSkillVo(id);
    if (!row) return std::nullopt;
    // The last field, filled from cd for main skills, is 0 for leader skills.
    return SkillLine{row->id, 0, row->name, row->des, row->quality, 0};
}

std::optional<SkillLine> HeroSkillRowsAnswers::skillMain(int32_t id) {
    auto row = SkillMgr::GetInstance()->getSkillMainVo(id);
    if (!row) return std::nullopt;
    return SkillLine{row->id, 0, row->skillName, row->des, row->quality, row->cd};
}

}  // namespace GameBase::SkillMgr::Model
