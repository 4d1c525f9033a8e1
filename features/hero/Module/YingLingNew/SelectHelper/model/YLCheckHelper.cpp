/*
 * Decides whether a hero may join a team by testing the stored line-ups, not the picker's pending
 * selection. check first resolves the id to an owned hero and its table row, then applies the
 * rules of one purpose and stops at the first that fails, so a refusal shows one tip. Capacity
 * comes from YLChuzhanManager, team members and kind clashes from YLStartManager, and mate slots
 * from YLMateCtrl.
 */
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLCheckHelper.h"

#include <string>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::SelectHelper::model {

using GameBase::Log::controller::SLOG;
using Start::model::YLStartManager;
using I = YLSelectInstance;

namespace {

// Returning false lets check refuse in a single return statement; name is appended straight after
// the text.
bool refuse(int32_t text, const std::string& name = {}) {
    common::uiComponents::manager::TipsManager::show(
        Module::sysTips::tips::WarnTip::NAME, runtime::Value(Config::LanguageConfig::textOrNumber(text) + name),
        true, -1, -1);
    return false;
}

// The name of the kind already in a team, for the kind refusals.
std::string kindName(YLStartManager& store, int32_t cfgId) {
    auto row = store.getMercInitCfgVo(cfgId);
    return row ? row->name : std::string();
}

// A missing row counts as 0, so such a team member adds nothing to the sum.
int64_t costOf(YLStartManager& store, int32_t cfgId) {
    auto row = store.getMercInitCfgVo(cfgId);
    return row ? row->cost : 0;
}

}  // namespace

bool YLCheckHelper::check(int32_t type, Socket::MercId id, bool select) {
    if (!select || (type != I::MERC_SELECT_MAIN && type != I::MERC_SELECT_SUB && type != I::MERC_SELECT_MATE))
        return true;
    auto& store = *YLStartManager::getInstance();
    auto hero = store.getBaseInfoByMercId(id);
    if (!hero || !store.getMercInitCfgVo(hero->mercCfgId)) {
        SLOG::WARN("hero picker: no owned hero with a table row for id " + std::to_string(id));
        return false;
    }
    const int32_t level = Config::AccountInfo::level;
    // The result is used as a table id: above 0 it is the clashing hero's row, whose name the kind
    // refusals show.
    const int32_t same = store.checkChuZhan(hero->mercCfgId);
    const int64_t cost = costOf(store, hero->mercCfgId);
    if (type == I::MERC_SELECT_MAIN) {
        const int64_t capacity = YLChuzhanManager::getInstance()->get_cost_by_lv(level);
        int64_t sum = 0;
        // The new captain takes pos 1, so the cost of the hero standing there is left out, and the
        // candidate's own is skipped because it is added as cost below. With other members costing
        // 10 and 12 and a candidate of 9, the total tested is 31.
        for (const auto& merc : store.getTeamMember(1))
            if (merc->pos != 1 && merc->mercId != hero->mercId) sum += costOf(store, merc->mercCfgId);
        if (hero->isChuZhan != 1 && sum + cost > capacity) return refuse(TEXT_CAPTAIN_COST);
        if (hero->isChuZhan == 0 && same > 0) return refuse(TEXT_CAPTAIN_KIND, kindName(store, same));
        return true;
    }
    if (type == I::MERC_SELECT_SUB) {
        const int64_t capacity = YLChuzhanManager::getInstance()->get_cost_by_lv(level);
        int64_t sum = 0;
        for (const auto& merc : store.getTeamMember(1)) sum += costOf(store, merc->mercCfgId);
        if (sum + cost > capacity) return refuse(TEXT_MEMBER_COST);
        if (hero->isChuZhan == 0 && same > 0) return refuse(TEXT_MEMBER_KIND, kindName(store, same));
        return true;
    }
    const auto mates = store.getTeamMember(2).size();
    if (mates >= MAX_MATES) return refuse(TEXT_MATES_FULL);
    // With 3 mates in place the slot asked for is 4; the full-team test above keeps this number at
    // MAX_MATES or less.
    auto slot = YLMate::controller::YLMateCtrl::getInstance()->getCfg(static_cast<int32_t>(mates) + 1);
    if (slot && slot->lv > level) return refuse(TEXT_MATE_LEVEL);
    if (same > 0) return refuse(TEXT_MATE_KIND, kindName(store, same));
    return true;
}

}  // namespace Module::YingLingNew::SelectHelper::model
