/*
 * Stateless functions that join table rows, the hero store and bag counts passed in as callbacks
 * into what the material pages show and send. The fragment path runs from ownedChips through
 * sortedChips to compose, which leaves the hero and count in YLCailiaoMgr for showComposed to
 * read. The decomposition path starts at decomposeList and carries the picks as plain hero ids;
 * pickCount, pruneLocked, walkPicks and sendDecompose look each id up again, because a hero can go
 * or be locked after it was picked.
 */
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoRules.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSortHelper.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff1Vo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff2Vo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "platform/runtime/lang/CompareSort.h"
#include "ui/Module/sysTips/tips/AwardTip.h"

namespace Module::YingLingNew::YLCailiao::Manager {

using GameBase::Log::controller::SLOG;
using Start::model::YLStartManager;

namespace {

constexpr int32_t COMPOSED_TEXT = 89;

bool contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

YLStartManager& store() { return *YLStartManager::getInstance(); }

bool material(int32_t cfgId) {
    auto& s = store();
    return contains(s.getAllTpId(), cfgId) || contains(s.getmainTpRoles(), cfgId);
}

// Breakthrough materials and protagonists never go, whatever their star.
bool reserved(const Start::model::vo::MercBaseInfo& merc, const Start::model::vo::MercInitCfgVo& cfg) {
    // Materials are matched by the hero's own config id but protagonists by `mainId`, so the two
    // lists cannot be searched with one key.
    return material(merc.mercCfgId) || contains(store().getmainRoles(), cfg.mainId);
}

}  // namespace

int32_t YLCailiaoRules::chipState(ChipCount count) {
    // With 30 needed, 45 owned gives 2 and 12 owned gives 1. With `needed` at 0, 5 owned still
    // gives 1: the row is listed but cannot be composed.
    if (count.owned <= 0) return 0;
    return count.needed >= 1 && count.owned >= count.needed ? 2 : 1;
}

int32_t YLCailiaoRules::composeCount(ChipCount count) {
    // Testing `needed` first keeps the division from running on zero. The remainder is dropped: 65
    // owned with 30 needed gives 2.
    return count.needed >= 1 && count.owned > 0 ? count.owned / count.needed : 0;
}

int32_t YLCailiaoRules::sortChip(const ChipLine& a, const ChipLine& b) {
    // Lines of equal state need a non-null `hero`, which ownedChips guarantees for the lines it
    // returns. The first differing key decides, so a ready star 3 line comes before an unready
    // star 5 one.
    if (a.state != b.state) return a.state > b.state ? -1 : 1;
    if (a.hero->star != b.hero->star) return a.hero->star > b.hero->star ? -1 : 1;
    if (a.hero->cost != b.hero->cost) return a.hero->cost > b.hero->cost ? -1 : 1;
    return 1;
}

std::vector<ChipLine> YLCailiaoRules::ownedChips(const CountOf& countOf) {
    std::vector<ChipLine> lines;
    for (const auto& row : YLCailiaoMgr::getInstance()->getStuff1()) {
        ChipLine line{row, nullptr, countOf(row->item_id), 0};
        line.state = chipState(line.count);
        // Rows with nothing owned leave before the hero lookup, so a missing hero is logged only
        // for fragments the player holds.
        if (line.state < 1) continue;
        line.hero = store().getMercInitCfgVo(row->merc_id);
        if (!line.hero) {
            SLOG::WARN("hero fragments: item " + std::to_string(row->item_id) + " names no hero " +
                       std::to_string(row->merc_id));
            continue;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ChipLine> YLCailiaoRules::sortedChips(std::vector<ChipLine> lines) {
    runtime::sortByComparator(lines, [](const ChipLine& a, const ChipLine& b) { return sortChip(a, b); });
    return lines;
}

bool YLCailiaoRules::compose(const ChipLine& line) {
    const int32_t count = composeCount(line.count);
    if (!line.row || count < 1) return false;
    auto mgr = YLCailiaoMgr::getInstance();
    // Stored before the request goes out, so that showComposed finds them whenever the notice
    // comes. A line that composes nothing has returned above and leaves the previous values
    // untouched.
    mgr->_cp_id = line.row->merc_id;
    mgr->_cp_num = count;
    Start::controller::YLStartController::getInstance()->do_cp(line.row->item_id, count);
    return true;
}

void YLCailiaoRules::showComposed() {
    auto mgr = YLCailiaoMgr::getInstance();
    if (mgr->_cp_id < 1) return;
    ::Module::sysTips::tips::AwardTip::getInstance().showTip(::Module::sysTips::tips::AwardTip::HERO, mgr->_cp_id, mgr->_cp_num,
                                                             ::Config::LanguageConfig::Get(COMPOSED_TEXT));
}

int32_t YLCailiaoRules::stuffCount(const Stuff& row, const ItemCountOf& itemCount) {
    if (!row) return 0;
    return row->type == 1 ? itemCount(row->id) : store().get_stuff_num_by_cfg(row->id);
}

std::vector<YLCailiaoRules::Stuff> YLCailiaoRules::stuffList(int32_t type, const ItemCountOf& itemCount) {
    std::vector<Stuff> rows;
    for (const auto& row : YLCailiaoMgr::getInstance()->getStuff2()) {
        if (row->type < 1) continue;
        // Filter 2 wants `show_type` 1 and filter 3 wants `show_type` 2; a filter value outside 1
        // to 3 matches nothing. Rows with `type` below 1 are already gone, even for filter 1.
        if (type != 1 && !(type == 2 && row->show_type == 1) && !(type == 3 && row->show_type == 2)) continue;
        if (stuffCount(row, itemCount) >= 1) rows.push_back(row);
    }
    return rows;
}

bool YLCailiaoRules::decomposable(const Merc& merc) {
    // The lock is not tested here, so callers that must spare locked heroes check `isLock`
    // themselves, as selectAllIds and sendDecompose do. A star without a decomposition text counts
    // as not decomposable, which makes the text table part of the rule.
    if (!merc || merc->mercLv != 1 || merc->isChuZhan != 0) return false;
    auto cfg = store().getMercInitCfgVo(merc->mercCfgId);
    if (!cfg || YLCailiaoMgr::getInstance()->getDecomposeDes(cfg->star).empty()) return false;
    return !reserved(*merc, *cfg);
}

std::vector<YLCailiaoRules::Merc> YLCailiaoRules::decomposeList(int32_t type) {
    using SelectHelper::model::YLFilterHelper;
    using SelectHelper::model::YLSortHelper;
    std::vector<Merc> kept;
    for (auto& merc : YLFilterHelper::getMercs(0, true, true, true, true, 0, true, false)) {
        auto cfg = store().getMercInitCfgVo(merc->mercCfgId);
        if (!cfg) {
            SLOG::WARN("hero decomposition: hero " + std::to_string(merc->mercId) + " has no table row " +
                       std::to_string(merc->mercCfgId));
            continue;
        }
        const int32_t star = cfg->star;
        bool keep = false;
        // The filters overlap: a star 4 material is kept under 1, 2 and 4, while a star 6 hero
        // that is no material is kept only under 1. An unknown type keeps nothing. decomposable is
        // not asked, so the list can hold heroes that fail it.
        switch (type) {
            case 1: keep = true; break;
            case 2: keep = star >= 3 && star <= 5; break;
            case 3: keep = star == 1 || star == 2; break;
            case 4: keep = star == 0 || star > 20 || material(merc->mercCfgId); break;
            default: break;
        }
        if (keep) kept.push_back(std::move(merc));
    }
    YLSortHelper::sortForDecompose(kept);
    return kept;
}

std::vector<int32_t> YLCailiaoRules::selectAllIds(const std::vector<Merc>& list) {
    std::vector<int32_t> ids;
    for (const auto& merc : list) {
        if (!merc || merc->isLock != 0 || !decomposable(merc)) continue;
        auto cfg = store().getMercInitCfgVo(merc->mercCfgId);
        // `cfg` needs no null check: decomposable has just returned true, which it does only when
        // this row exists.
        if (cfg->star < 4 && cfg->rank == 0) ids.push_back(static_cast<int32_t>(merc->mercId));
    }
    return ids;
}

int32_t YLCailiaoRules::pickCount(const std::vector<int32_t>& picks) {
    // Three picks with one hero gone give 2, although the list still holds three ids.
    return static_cast<int32_t>(std::count_if(picks.begin(), picks.end(), [](int32_t id) {
        return store().getBaseInfoByMercId(static_cast<Socket::MercId>(id)) != nullptr;
    }));
}

void YLCailiaoRules::toggle(std::vector<int32_t>& picks, int32_t mercId) {
    // Erasing the first match is enough for picks built here, since an id already present is
    // removed and not appended again.
    auto at = std::find(picks.begin(), picks.end(), mercId);
    if (at != picks.end()) picks.erase(at);
    else picks.push_back(mercId);
}

std::vector<int32_t> YLCailiaoRules::pruneLocked(const std::vector<int32_t>& picks) {
    std::vector<int32_t> kept;
    for (int32_t id : picks) {
        auto merc = store().getBaseInfoByMercId(static_cast<Socket::MercId>(id));
        if (merc && merc->isLock == 0) kept.push_back(id);
    }
    return kept;
}

DecomposeWalk YLCailiaoRules::walkPicks(const std::vector<int32_t>& picks) {
    DecomposeWalk walk;
    for (int32_t id : picks) {
        auto merc = store().getBaseInfoByMercId(static_cast<Socket::MercId>(id));
        if (!merc) continue;
        auto cfg = store().getMercInitCfgVo(merc->mercCfgId);
        // The star is judged before decomposable, so an owned star 4 pick raises `confirm` even if
        // it is then left out of `retained`. A locked pick can stay in `retained`; sendDecompose
        // drops it.
        if (cfg && cfg->star >= 4) walk.confirm = true;
        if (decomposable(merc)) walk.retained.push_back(id);
    }
    return walk;
}

void YLCailiaoRules::sendDecompose(const std::vector<int32_t>& picks) {
    std::vector<Socket::MercId> ids;
    for (int32_t id : picks) {
        auto merc = store().getBaseInfoByMercId(static_cast<Socket::MercId>(id));
        // A hero locked while the confirmation was open must survive.
        if (merc && merc->isLock != 0) continue;
        ids.push_back(static_cast<Socket::MercId>(id));
    }
    Start::controller::YLStartController::getInstance()->do_decompose(ids);
}

std::string YLCailiaoRules::decomposeReason(const Merc& merc) {
    if (!merc) return "";
    auto cfg = store().getMercInitCfgVo(merc->mercCfgId);
    if (!cfg) return "不可分解";
    // The first failing test gives the text, so the order decides what the player reads: a star 4
    // hero at level 10 that is also locked gets the level line, not the lock line.
    if (cfg->star < 3) return "不可分解（星级小于3）";
    if (merc->mercLv > 1) return "不可分解（等级大于1）";
    if (merc->isChuZhan > 0) return "不可分解（上阵状态中）";
    if (merc->isLock != 0) return "不可分解（已被锁定）";
    // Reserved heroes fall through to the plain refusal below, which names no reason.
    if (!reserved(*merc, *cfg)) return YLCailiaoMgr::getInstance()->getDecomposeDes(cfg->star);
    return "不可分解";
}

}  // namespace Module::YingLingNew::YLCailiao::Manager
