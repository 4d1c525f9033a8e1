/*
 * Builds hero lists in layers. getMercs walks the owned heroes and applies exclusions and flags;
 * the purpose-specific functions narrow its result, apart from the exchange list, which reads the
 * store directly. getSelectList chooses the builder for a purpose, applies the current sort code
 * and orders the result, and it also writes to the shared purpose record (supSort, hasEffect, the
 * picks). Because picks of one purpose can exclude heroes from another, a list depends on what is
 * selected elsewhere when it is built.
 */
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"

#include <algorithm>
#include <string>

#include "core/GameBase/Log/controller/SLOG.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSortHelper.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "features/hero/Module/YingLingNew/YLCompose/YLCPManager.h"
#include "platform/runtime/lang/CompareSort.h"

namespace Module::YingLingNew::SelectHelper::model {

using GameBase::Log::controller::SLOG;
using Start::model::YLStartManager;
using I = YLSelectInstance;

namespace {

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool isMainKind(YLStartManager& store, int32_t mainId) { return contains(store.getmainRoles(), mainId); }

// Sort codes that pick at once: any row of these stars without a rank.
bool lowStar(int32_t star) { return star <= 2 || star > YLStartManager::MAX_HERO_STAR; }
// Stars 0 to 3 pass, but unlike lowStar a star above MAX_HERO_STAR does not.
bool belowFour(int32_t star) { return star < 4; }

}  // namespace

YLFilterHelper::MercList YLFilterHelper::getMercs(int32_t type, bool hasBattle, bool hasMain, bool has0,
                                                   bool hasSuper, int32_t minStar, bool hasLock, bool jyOnly) {
    auto& store = *YLStartManager::getInstance();
    const auto tpIds = store.getAllTpId();
    const auto& mainTp = store.getmainTpRoles();
    std::vector<Socket::MercId> excluded;
    if (type > 0) {
        auto& picker = *YLSelectManager::getInstance();
        auto vo = picker.getSelectInfo(type);
        if (!vo) {
            SLOG::WARN("hero picker: no purpose " + std::to_string(type));
            return {};
        }
        // For purpose 3 the conflict list holds 2, so the picked captain is not offered as a
        // member. getSelections also prunes heroes no longer owned from those other purposes'
        // records.
        for (int32_t other : vo->conflicts)
            for (auto id : picker.getSelections(other)) excluded.push_back(id);
    }
    MercList list;
    for (const auto& merc : store.getMercArr()) {
        auto row = store.getMercInitCfgVo(merc->mercCfgId);
        if (!row) {
            SLOG::WARN("hero picker: hero " + std::to_string(merc->mercId) + " has no table row " +
                       std::to_string(merc->mercCfgId));
            continue;
        }
        if (contains(excluded, merc->mercId)) continue;
        if (!hasMain && isMainKind(store, row->mainId)) continue;
        // Stars above MAX_HERO_STAR are handled like star 0, so has0 governs both ends of the
        // range.
        if (!has0 && (row->star == 0 || row->star > YLStartManager::MAX_HERO_STAR)) continue;
        if (!hasSuper && (contains(tpIds, merc->mercCfgId) || contains(mainTp, merc->mercCfgId))) continue;
        if (!hasBattle && merc->isChuZhan > 0) continue;
        if (row->star < minStar) continue;
        if (!hasLock && merc->isLock > 0) continue;
        if (jyOnly && row->rank == 0) continue;
        list.push_back(merc);
    }
    return list;
}

YLFilterHelper::MercList YLFilterHelper::getTpMainMercs(int32_t type) {
    if (type != 0 && type != 1) return {};
    auto& store = *YLStartManager::getInstance();
    MercList list;
    for (const auto& merc : getMercs(I::MERC_SELECT_TUPO_MAIN, true, true, false, false, 0, true, false)) {
        auto row = store.getMercInitCfgVo(merc->mercCfgId);
        if (!row || row->star <= 2) continue;
        if (type == 1) {
            auto tp = store.getTpVoByStar(row->star);
            if (!tp || !store.checkCanTuPo(*row)) continue;
            // Each step counted in tupoNum adds lvGrap to the default limit, and a hero that has
            // reached lvLimit is dropped. With a default of 40, a step of 10 and a limit of 60,
            // tupoNum 1 gives 50 and stays, while 2 gives 60 and goes.
            const double reached = static_cast<double>(tp->defaultLvLimit) +
                                   static_cast<double>(merc->tupoNum) * static_cast<double>(tp->lvGrap);
            if (!(reached < tp->lvLimit)) continue;
        }
        list.push_back(merc);
    }
    return list;
}

YLFilterHelper::MercList YLFilterHelper::getTpSubMercs() {
    auto& store = *YLStartManager::getInstance();
    // The picks come from the other breakthrough purpose, so the material list changes with the
    // main hero; only the first pick counts.
    const auto picks = YLSelectManager::getInstance()->getSelections(I::MERC_SELECT_TUPO_MAIN);
    if (picks.empty()) return {};
    auto main = store.getBaseInfoByMercId(picks.front());
    if (!main) return {};
    auto mainRow = store.getMercInitCfgVo(main->mercCfgId);
    if (!mainRow) {
        SLOG::WARN("hero picker: breakthrough hero without a table row " + std::to_string(main->mercCfgId));
        return {};
    }
    auto tp = store.getTpVoByStar(mainRow->star);
    const auto family = store.getgetZuanZhiIds(main->mercCfgId);
    const bool mainKind = isMainKind(store, mainRow->mainId);
    const auto& mainTp = store.getmainTpRoles();
    MercList list;
    // hasSuper must be true, or getMercs would drop the mainTp rows that the last condition looks
    // for. A hero enters by one of three routes: the picked hero's family, the tpId for its star,
    // or mainTp when the picked hero is of a main kind.
    for (const auto& merc : getMercs(I::MERC_SELECT_TUPO_SUB, false, true, true, true, 0, true, false)) {
        if ((contains(family, merc->mercCfgId) && merc->mercId != main->mercId && merc->isChuZhan == 0) ||
            (tp && merc->mercCfgId == tp->tpId) || (mainKind && contains(mainTp, merc->mercCfgId)))
            list.push_back(merc);
    }
    return list;
}

YLFilterHelper::MercList YLFilterHelper::getCp() {
    auto& cp = *YLCompose::YLCPManager::getInstance();
    MercList list;
    for (const auto& merc : getMercs(I::MERC_SELECT_CP_MAIN, true, true, false, true, 0, true, false))
        if (cp.checkCp(*merc)) list.push_back(merc);
    return list;
}

YLFilterHelper::MercList YLFilterHelper::getCanCp() {
    auto& cp = *YLCompose::YLCPManager::getInstance();
    MercList list;
    for (const auto& merc : getMercs(I::MERC_SELECT_CP_MAIN, true, true, false, true, 0, true, false))
        if (cp.checkCanCp(*merc)) list.push_back(merc);
    return list;
}

YLFilterHelper::MercList YLFilterHelper::getYingLingExchangeArr() {
    auto& store = *YLStartManager::getInstance();
    MercList list;
    for (const auto& merc : store.getMercArr()) {
        // This list bypasses getMercs, so picks of other purposes are not excluded and a hero
        // without a row is passed over without a log line.
        if (merc->isChuZhan != 0 || merc->isLock != 0) continue;
        auto row = store.getMercInitCfgVo(merc->mercCfgId);
        if (row && row->star == 4 && row->rank > 0 && !isMainKind(store, row->mainId)) list.push_back(merc);
    }
    return list;
}

YLFilterHelper::MercList YLFilterHelper::getSelectList(int32_t type) {
    auto& picker = *YLSelectManager::getInstance();
    auto vo = picker.getSelectInfo(type);
    if (!vo) {
        SLOG::WARN("hero picker: no purpose " + std::to_string(type));
        return {};
    }
    MercList list;
    switch (type) {
        case I::MERC_SELECT_EQUIP:
        case I::MERC_SELECT_MAIN:
        case I::MERC_SELECT_SUB:
        case I::MERC_SELECT_SHENGJI_MAIN:
        case I::MERC_SELECT_SKILL_AOYI:
        case I::MERC_SELECT_SKILL_LEAD:
        case I::MERC_SELECT_MATE:
            // Shared arguments do not mean equal lists: type decides whose picks are excluded, so
            // purpose 16 leaves out the picks of 2 and 3.
            list = getMercs(type, true, true, false, false, 0, true, false);
            break;
        case I::MERC_SELECT_SHENGJI_SUB: list = getMercs(type, false, false, true, false, 0, false, false); break;
        case I::MERC_SELECT_CP_MAIN: list = getCp(); break;
        case I::MERC_SELECT_TUPO_MAIN: list = getTpMainMercs(0); break;
        case I::MERC_SELECT_TUPO_SUB: list = getTpSubMercs(); break;
        case I::MERC_SELECT_YL_EXCHANGE: list = getYingLingExchangeArr(); break;
        default: break;  // the purpose's own screen lists its heroes
    }
    const int32_t sort = vo->curSort;
    // Codes with a comparator, and codes below 6, become the order; others leave supSort alone, so
    // a list mode keeps the last order chosen. Choosing 2 and then 7 keeps order 2 if 7 has no
    // comparator.
    if (YLSortHelper::comparatorOf(sort) || sort < 6) vo->supSort = sort;
    auto& store = *YLStartManager::getInstance();
    auto autoPick = [&](bool (*starFits)(int32_t)) {
        // The list is rebuilt on each refresh, so hasEffect stops a later one from restoring picks
        // the player has removed. In the purpose table only MERC_SELECT_SHENGJI_SUB has selectNum
        // 0.
        if (vo->hasEffect || vo->selectNum != 0) return;
        std::vector<Socket::MercId> ids;
        for (const auto& merc : list) {
            auto row = store.getMercInitCfgVo(merc->mercCfgId);
            // Heroes that are lent out or ranked stay in the list and are merely not picked.
            if (row && starFits(row->star) && !store.lentOut(merc->mercId) && row->rank == 0)
                ids.push_back(merc->mercId);
        }
        // This replaces the earlier picks; when no hero fits they end up empty.
        picker.setSelectArr(type, std::move(ids));
        vo->hasEffect = true;
    };
    switch (sort) {
        case 6: autoPick(&lowStar); break;
        case 13: autoPick(&belowFour); break;
        case 7: std::erase_if(list, [](const Merc& merc) { return merc->isChuZhan < 1; }); break;
        // Codes 8 and 9 swap in a stricter list, so sorting has to come after the switch.
        case 8: list = getTpMainMercs(1); break;
        case 9: list = getCanCp(); break;
        default: break;
    }
    YLSortHelper::sort(list, YLSortHelper::comparatorOf(vo->supSort));
    return list;
}

YLFilterHelper::MercList YLFilterHelper::stripHeroes(int32_t purpose) {
    auto heroes = getMercs(purpose, true, true, false, false, 0, true, false);
    runtime::sortByComparator(heroes, &YLSortHelper::NormalSort);
    auto picker = YLSelectManager::getInstance();
    // An empty strip stores 0, which getSelectMerc reads as no pick, so the next call tries again.
    if (!picker->getSelectMerc(purpose)) picker->setSelectArr(purpose, {heroes.empty() ? 0u : heroes.front()->mercId});
    return heroes;
}

}  // namespace Module::YingLingNew::SelectHelper::model
