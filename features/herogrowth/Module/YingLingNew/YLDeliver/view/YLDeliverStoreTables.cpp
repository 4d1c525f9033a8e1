/*
 * Feeds the transfer rules from the game's own stores. YLDeliverStoreTables passes each table
 * question on to the hero store or the cost table, and deliverHeroOf copies one hero into the
 * plain record the rules read, so the rules themselves never touch a store.
 */
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverStoreTables.h"

#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercExpCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/manager/YLDeliverMgr.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverTalentAsks.h"
#include "features/herogrowth/Module/vocationAwake/model/VocationAwakeMgr.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"

namespace Module::YingLingNew::YLDeliver::view {

using manager::YLDeliverMgr;
using Start::model::YLStartManager;

int32_t YLDeliverStoreTables::killExp(int32_t star, int32_t lv) {
    // A level without a row counts as 0 experience, which keeps the difference taken by the rules
    // defined.
    auto row = YLStartManager::getInstance()->getExpCfgByMercIdAndLv(star, lv);
    return row ? row->killExp : 0;
}

int32_t YLDeliverStoreTables::room(int32_t star, int32_t lv, int32_t cap, int32_t exp) {
    // The experience is passed negated because the hero already holds it: it shortens what is
    // missing to the cap.
    return YLStartManager::getInstance()->calculate_exp_can_take(star, lv, cap, -exp);
}

int32_t YLDeliverStoreTables::levelsGained(int32_t star, int32_t lv, int32_t cap, int32_t exp) {
    return YLStartManager::getInstance()->calculate_up_lv(star, lv, cap, exp);
}

int32_t YLDeliverStoreTables::costNum(int32_t type, int32_t value) {
    return YLDeliverMgr::getInstance()->getCostNum(type, value);
}

int32_t YLDeliverStoreTables::talentCostNum(int32_t type, int32_t value) {
    return YLDeliverMgr::getInstance()->getTalentCostNum(type, value);
}

// Gathers one hero from several stores. Each value that has no source keeps the default of
// DeliverHero, so the rules can run on a partly known hero.
DeliverHero deliverHeroOf(const Start::model::vo::MercBaseInfo& merc) {
    auto store = YLStartManager::getInstance();
    DeliverHero hero;
    hero.id = static_cast<int32_t>(merc.mercId);
    hero.lv = merc.mercLv;
    hero.exp = merc.mercExp;
    hero.tupoNum = merc.tupoNum;
    hero.advanLv = merc.advanLv;
    hero.chuZhan = merc.isChuZhan == 1;
    // Without a definition, rank stays 0. The rules then treat the pair as unranked and leave out
    // talent, advancement and awakening, and neither stars nor breakthroughs move.
    if (auto cfg = store->getMercInitCfgVo(merc.mercCfgId)) {
        hero.star = cfg->star;
        hero.state = cfg->state;
        hero.cost = cfg->cost;
        hero.rank = cfg->rank;
        hero.career = cfg->career;
    } else {
        GameBase::Log::controller::SLOG::WARN("transfer: hero " + std::to_string(merc.mercId) + " has no definition " +
                                              std::to_string(merc.mercCfgId));
    }
    hero.limit = store->getLvLimit(merc);
    // The talent level is asked through a seam and is 0 while nobody answers.
    hero.talent = ::common::Seams::Seam<YLDeliverTalentAsks>::ask().talentNum(hero.id);
    hero.awakeMax = vocationAwake::model::VocationAwakeMgr::getInstance()->getMaxLevelByMerId(hero.id);
    if (auto stats = store->getExInfoByMercId(merc.mercId)) {
        auto skills = GameBase::SkillMgr::Model::SkillMgr::GetInstance();
        // The skill must be set on the hero and also have a row. The page looks up the same rows
        // for the option's name and colour, so an offered skill has something to show.
        hero.hasAoyi = stats->s_aoyi_skill && skills->getSkillMainVo(stats->s_aoyi_skill->value) != nullptr;
        hero.hasLead = stats->r_lead_skill && skills->getLeaderSkillVo(stats->r_lead_skill->value) != nullptr;
    }
    return hero;
}

}  // namespace Module::YingLingNew::YLDeliver::view
