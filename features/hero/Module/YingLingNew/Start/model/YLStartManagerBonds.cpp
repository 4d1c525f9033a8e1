// The store's bond rules, protagonist lists and the small experience and cost
// queries of the picker. Bond rows are walked in ascending row id; nothing is
// cached, so every answer follows the current heroes.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercExpCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::Start::model {

namespace {

// Matches bond rows against the player's heroes by family and star, and answers the protagonist,
// experience and cost queries. Bonds compare as sets of families through isEqual(), and a bond's
// level is the lowest star among its members, cut at a cap. getCurrentCombo() lists the bonds
// active in a line-up, while get_combo_info() grades one row per bond name for display.
// Definitions, bond rows and experience rows come through the store's lookups, which may read a
// table on first use, so many queries here are not const.
bool holds(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Bond stars never count above these caps.
constexpr int32_t CURRENT_STAR_CAP = 10;
// Used by get_combo_info(), while getCurrentCombo() uses the cap above. For a bond whose members
// all stand at star 8, the first looks for a star 6 row and the second for a star 8 row.
constexpr int32_t INFO_STAR_CAP = 6;

}  // namespace

// Set equality: the same families, whatever the order or repeats, so that
// [5, 7] and [5, 3, 4] are different bonds.
bool YLStartManager::isEqual(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    // Both directions are needed: with a = [5] and b = [5, 7] this loop alone would pass. [5, 7]
    // and [7, 5, 5] are equal, and so are two empty lists.
    for (int32_t m : a)
        if (!holds(b, m)) return false;
    for (int32_t m : b)
        if (!holds(a, m)) return false;
    return true;
}

// Needs the exact star; the lowest row id wins when several rows fit, and null means no row has
// that star.
std::shared_ptr<vo::MercComboVo> YLStartManager::get_star_combo(const std::vector<int32_t>& members, int32_t star) {
    for (const auto& row : getComboCfg())
        if (row->star == star && isEqual(row->role_arr, members)) return row;
    return nullptr;
}

// Takes the highest row not above the given star: with rows at 3, 5 and 7, star 6 gives the row at
// 5. The strict comparison below keeps the lowest row id on a tie.
std::shared_ptr<vo::MercComboVo> YLStartManager::get_current_combo(const std::vector<int32_t>& members, int32_t star) {
    std::shared_ptr<vo::MercComboVo> best;
    for (const auto& row : getComboCfg()) {
        if (row->star > star || !isEqual(row->role_arr, members)) continue;
        if (!best || row->star > best->star) best = row;
    }
    return best;
}

YLStartManager::ComboList YLStartManager::getComboArrUni() {
    ComboList rows;
    // The views stay valid because the table keeps the rows alive and is not changed during the
    // loop.
    std::unordered_set<std::string_view> names;  // views of the table's own names
    for (const auto& row : getComboCfg())
        if (names.insert(row->name).second) rows.push_back(row);
    return rows;
}

YLStartManager::ComboList YLStartManager::getComboArr(int32_t cfgId) {
    ComboList kept;
    auto cfg = getMercInitCfgVo(cfgId);
    if (!cfg) return kept;
    const int32_t family = cfg->mainId;
    // This is 0 when the player's own definition is not found. No member is 0, so every
    // protagonist then counts as another one and bonds with protagonists are left out.
    const int32_t own = getCreatMain();
    for (const auto& row : getComboCfg()) {
        if (!holds(row->role_arr, family)) continue;
        bool otherProtagonist = false;
        for (int32_t m : row->role_arr) otherProtagonist |= isMainRole(m) && m != own;
        if (otherProtagonist) continue;
        bool seen = false;
        // Rows of one bond at different stars have the same members, so only the one with the
        // lowest row id is kept. The test is on members, not on names as in getComboArrUni().
        for (const auto& earlier : kept) seen |= isEqual(earlier->role_arr, row->role_arr);
        if (!seen) kept.push_back(row);
    }
    return kept;
}

YLStartManager::ComboList YLStartManager::getCurrentCombo() { return getCurrentCombo(_baseMercDic); }

YLStartManager::ComboList YLStartManager::getCurrentCombo(const BaseDic& heroes) {
    ComboList active;
    std::vector<int32_t> team;
    for (const auto& [id, merc] : heroes) {
        if (!inLineUp(*merc)) continue;
        if (auto cfg = getMercInitCfgVo(merc->mercCfgId)) team.push_back(cfg->mainId);
    }
    // Stars come from all the heroes passed in, not just the line-up, so a stronger hero of the
    // same family raises the level even when it is not fielded.
    const auto stars = starsByFamily(heroes);
    for (const auto& row : getComboCfg()) {
        int32_t level = CURRENT_STAR_CAP;
        bool all = true;
        for (int32_t m : row->role_arr) {
            if (!holds(team, m)) {
                all = false;
                break;
            }
            auto it = stars.find(m);
            // Members at stars 6 and 12 give min(10, 6, 12) = 6; members at 12 and 13 give 10.
            level = std::min(level, it == stars.end() ? 0 : it->second);
        }
        // The level has to equal the row's star, so only the row for the reached star is active
        // and the lower ones of the same bond are not.
        if (all && level == row->star) active.push_back(row);
    }
    return active;
}

std::vector<YLStartManager::ComboInfo> YLStartManager::get_combo_info() {
    std::vector<ComboInfo> infos;
    infos.reserve(getComboCfg().size());
    const auto team = getTeamMemberMainId();
    const auto stars = starsByFamily(_baseMercDic);
    for (const auto& row : getComboArrUni()) {
        ComboInfo info;
        info.arr.reserve(row->role_arr.size());
        info.starArr.reserve(row->role_arr.size());
        bool anyOwned = false;
        bool allInLineUp = true;
        int32_t lowest = INFO_STAR_CAP;
        for (int32_t m : row->role_arr) {
            auto it = stars.find(m);
            const int32_t star = it == stars.end() ? 0 : it->second;
            // Gets an entry for every member, 0 for a family not owned, so it lines up with
            // role_arr. The arr list holds owned families only and can be shorter.
            info.starArr.push_back(star);
            if (star > 0) {
                info.arr.push_back(m);
                anyOwned = true;
            }
            allInLineUp &= holds(team, m);
            lowest = std::min(lowest, star);
        }
        // Stars 4 and 8 give lowest 4, and a star 4 row makes own 2. Stars 5 and 0 give lowest 0;
        // with no star 0 row, own is 1.
        auto atLowest = get_star_combo(row->role_arr, lowest);
        info.own = allInLineUp ? 3 : atLowest ? 2 : anyOwned ? 1 : 0;
        // Without a row at that star, the first row of this name stands in, so vo is never null.
        info.vo = atLowest ? atLowest : row;
        infos.push_back(std::move(info));
    }
    return infos;
}

// Turns text such as "[3,8,12]" into 3, 8, 12. On a null value or a failed read the text stays
// empty.
std::vector<int32_t> YLStartManager::readIdList(int32_t sysId) {
    std::string text;
    try {
        auto value = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(sysId);
        if (!value.isNull() && !value.isUndefined()) text = value.toString();
    } catch (const runtime::Error& e) {
        GameBase::Log::controller::SLOG::ERROR("game parameter " + std::to_string(sysId) + " not read: " + e.message());
    }
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '[' || c == ']'; }), text.end());
    std::vector<int32_t> ids;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // At the last piece comma is npos and the count is huge; substr cuts it at the end of the
        // text. The push comes before the exit test, so the list has at least one entry even for
        // empty text.
        ids.push_back(runtime::toInt32(runtime::stringToNumber(text.substr(start, comma - start))));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

void YLStartManager::initmainRole() { _mainRole = readIdList(SYS_MAIN_ROLES); }

void YLStartManager::initmainTpRole() { _mainTpRole = readIdList(SYS_MAIN_TP_ROLES); }

int32_t YLStartManager::getCreatMain() {
    auto cfg = getMercInitCfgVo(Config::AccountInfo::creat_cfg);
    return cfg ? cfg->mainId : 0;
}

// Adds up killExp for each hero's star and level. Ids that are not owned, or lack a definition or
// experience row, add nothing; a repeated id counts each time.
int32_t YLStartManager::get_exp_eat(const std::vector<MercId>& ids) {
    int64_t total = 0;
    for (MercId id : ids) {
        auto merc = getBaseInfoByMercId(id);
        auto cfg = merc ? getMercInitCfgVo(merc->mercCfgId) : nullptr;
        auto row = cfg ? getExpCfgByMercIdAndLv(cfg->star, merc->mercLv) : nullptr;
        if (row) total += row->killExp;
    }
    return runtime::toInt32(static_cast<double>(total));
}

// With needExp 500 and mercExp 120 this gives 380. It is negative when the hero holds more than
// the row needs, and 0 when no row is found.
int32_t YLStartManager::get_up_exp(const vo::MercBaseInfo& merc) {
    auto cfg = getMercInitCfgVo(merc.mercCfgId);
    auto row = cfg ? getExpCfgByMercIdAndLv(cfg->star, merc.mercLv) : nullptr;
    return row ? static_cast<int32_t>(static_cast<int64_t>(row->needExp) - merc.mercExp) : 0;
}

int32_t YLStartManager::get_now_cost() {
    // Summed in 64 bits and narrowed once at the end, so the running total cannot overflow.
    int64_t total = 0;
    for (const auto& merc : getTeamMember(1)) {
        auto cfg = getMercInitCfgVo(merc->mercCfgId);
        if (cfg) total += cfg->cost;
    }
    return runtime::toInt32(static_cast<double>(total));
}

}  // namespace Module::YingLingNew::Start::model
