/*
 * Answers other screens' questions about heroes by forwarding them to the hero module's singletons
 * and copying the results into small value types, so that callers need not know the hero records.
 * A missing table row comes back as nullopt, or, for a team member, as a hero without hasCfg. The
 * login's level check raises the same flag that mateBlick later reports to the home page.
 */
#include "features/hero/Module/YingLingNew/common/MainScreenAnswers.h"

#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"

namespace Module::YingLingNew {

using mainpage::controller::LineUpHero;
using Start::model::YLStartManager;

// Null members are skipped, so the result can be shorter than the team. Take a hero's place from
// its pos, not from its index in the vector.
std::vector<LineUpHero> MainpageHeroAnswers::teamMember(int32_t team) {
    auto store = YLStartManager::getInstance();
    std::vector<LineUpHero> heroes;
    for (const auto& merc : store->getTeamMember(team)) {
        if (!merc) continue;
        LineUpHero hero{merc->pos, merc->mercLv, merc->advanLv, store->getLvLimit(*merc)};
        // A hero without a config row is still listed with its position and levels; hasCfg tells
        // the caller whether star, resId and rank were filled.
        if (auto row = store->getMercInitCfgVo(merc->mercCfgId)) {
            hero.hasCfg = true;
            hero.star = row->star;
            hero.resId = row->resId;
            hero.rank = row->rank;
        }
        heroes.push_back(hero);
    }
    return heroes;
}

double MainpageHeroAnswers::count(mainpage::controller::MainpageQuery query) {
    // Just this query is answered from the materials; the others fall through to the base class.
    if (query == mainpage::controller::MainpageQuery::CailiaoNew)
        return YLCailiao::Manager::YLCailiaoMgr::getInstance()->get_new();
    return MainpageHeroAsks::count(query);
}

int32_t MainpageHeroAnswers::nowCost() { return YLStartManager::getInstance()->get_now_cost(); }

int32_t MainpageHeroAnswers::costByLv(int32_t level) { return YLChuzhanManager::getInstance()->get_cost_by_lv(level); }

int32_t MainpageHeroAnswers::heroPoint() { return Start::controller::YLStartController::getInstance()->_point; }

int32_t MainpageHeroAnswers::newHeroes() { return YLStartManager::getInstance()->new_mun(); }

// An empty result means that the slot has no row, which keeps it apart from a row whose level is
// 0.
std::optional<int32_t> MainpageHeroAnswers::mateSlotLevel(int32_t slot) {
    auto row = YLMate::controller::YLMateCtrl::getInstance()->getCfg(slot);
    if (!row) return std::nullopt;
    return row->lv;
}

bool MainpageHeroAnswers::mateBlick() { return YLMate::manager::YLMateMgr::getInstance()->_mainpageBlick; }

// The level must equal a slot's level exactly: with a slot at level 30, a call with 30 raises the
// mark and a call with 31 does not. The check only ever sets the flag and never clears it.
void LoginHeroAnswers::lineupUnlockCheck(int32_t level) {
    auto mates = YLMate::controller::YLMateCtrl::getInstance();
    for (int32_t slot = 1; slot <= MATE_SLOTS; ++slot) {
        auto row = mates->getCfg(slot);
        if (row && row->lv == level) YLMate::manager::YLMateMgr::getInstance()->_mainpageBlick = true;
    }
}

void MainpageHeroAnswers::setSelectType(int32_t type) {
    SelectHelper::model::YLSelectManager::getInstance()->setTYPE(type);
}

std::optional<VipHeroAnswers::Hero> VipHeroAnswers::hero(int32_t roleCfg) {
    auto vo = YLStartManager::getInstance()->getMercInitCfgVo(roleCfg);
    if (!vo) return std::nullopt;
    return Hero{vo->rank, vo->star};
}

void VipHeroAnswers::showHero(int32_t roleCfg) { Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(roleCfg, 0); }

int32_t VipHeroAnswers::materialHero(int32_t itemId) {
    return YLCailiao::Manager::YLCailiaoMgr::getInstance()->heroOfChip(itemId);
}

// Copies the two needed fields out of the table row, so the caller holds no pointer into the
// table.
std::optional<RoleHeroAnswers::CostEntry> RoleHeroAnswers::upgradeVo(int32_t level) {
    auto row = YLChuzhanManager::getInstance()->getUpgradeVo(level);
    if (!row) return std::nullopt;
    return CostEntry{row->cost, row->power};
}

int32_t RoleHeroAnswers::power(int32_t from, int32_t to) { return YLChuzhanManager::getInstance()->getPower(from, to); }

}  // namespace Module::YingLingNew
