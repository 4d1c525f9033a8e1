/*
 * Loads the advancement tables into maps keyed by row id, answers lookups from them and works out
 * the preview of a completed level. The constructor fills the maps and `_hasInit` keeps later
 * calls from reading again; dispose clears the account's values but leaves maps and flag as they
 * are. calMax joins a level row with the career correction from getfix, and both work from their
 * arguments alone.
 */
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "features/hero/Module/YingLingNew/common/TableRows.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceCfg.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceFixCfg.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceTypeCfg.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1557.h"
#include "platform/runtime/lang/Convert.h"

namespace Module::YingLingNew::YLAdvance::manager {

namespace {

// Rows are stored by assignment, so when two rows share an id the one handed over later stays.
template <class T>
void readById(const char* file, std::map<int32_t, std::shared_ptr<T>>& into) {
    Module::YingLingNew::common::readTableRows<T>(file, nullptr,
                                                  [&](const std::shared_ptr<T>& row) { into[row->id] = row; });
}

// An unknown key gives null; operator[] would insert an empty entry and does not work on a const
// map.
template <class Map>
typename Map::mapped_type findIn(const Map& map, int32_t key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

YLAdvanceMgr::YLAdvanceMgr() { pashXml(); }

void YLAdvanceMgr::dispose() {
    _freeTimes = _cost = _cost10 = 0;
    _curNeedType = 0;
    _scmd1557.reset();
    _runArr.clear();
}

// A table that cannot be read is logged once and stays empty: its lookups find nothing.
void YLAdvanceMgr::pashXml() {
    if (_hasInit) return;
    readById(CFG_FILE, _cfgDic);
    readById(TYPE_FILE, _typeDic);
    readById(FIX_FILE, _fixDic);
    _hasInit = true;
}

std::shared_ptr<vo::YLAdvanceCfg> YLAdvanceMgr::getCfg(int32_t lv) const { return findIn(_cfgDic, lv); }

std::shared_ptr<vo::YLAdvanceTypeCfg> YLAdvanceMgr::getTypeCfg(int32_t id) const { return findIn(_typeDic, id); }

std::shared_ptr<vo::YLAdvanceFixCfg> YLAdvanceMgr::getFixCfg(int32_t lv) const { return findIn(_fixDic, lv); }

int32_t YLAdvanceMgr::getfix(int32_t pos, const vo::YLAdvanceFixCfg* fixCfg, int32_t career) {
    // Both numbers count from 1, so they are checked before 1 is taken off for the array: pos 2
    // with career 3 reads fields[1][2], which is E23.
    if (!fixCfg || pos < 1 || pos > ATTRIBUTES || career < 1 || career > CAREERS) return 0;
    const int32_t fields[ATTRIBUTES][CAREERS] = {
        {fixCfg->E11, fixCfg->E12, fixCfg->E13, fixCfg->E14, fixCfg->E15},
        {fixCfg->E21, fixCfg->E22, fixCfg->E23, fixCfg->E24, fixCfg->E25},
        {fixCfg->E31, fixCfg->E32, fixCfg->E33, fixCfg->E34, fixCfg->E35}};
    return fields[pos - 1][career - 1];
}

std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> YLAdvanceMgr::calMax(const Socket::yinglingCmd::SCMD1501Info& scmd,
                                                                        int32_t nowNum, const vo::YLAdvanceCfg& cfg,
                                                                        const vo::YLAdvanceFixCfg* fixCfg,
                                                                        int32_t career) {
    using Socket::yinglingCmd::SCMD1501Info;
    int32_t gain[ATTRIBUTES];
    for (int32_t a = 1; a <= ATTRIBUTES; ++a) {
        // The sum is done in double so large table values do not overflow int32. With add_tot 5,
        // add_num 2, a correction of 1, need_num 10 and nowNum 4 the gain is 5 + 3 * 6 = 23.
        const double perSlot = static_cast<double>(cfg.add_num) + getfix(a, fixCfg, career);
        gain[a - 1] = runtime::toInt32(std::trunc(cfg.add_tot + perSlot * (static_cast<double>(cfg.need_num) - nowNum)));
    }
    auto result = std::make_shared<SCMD1501Info>();
    // The order must match both gain and the bits of add_type, as one index serves all three.
    runtime::Nullable<Socket::Int16> SCMD1501Info::*fields[ATTRIBUTES] = {&SCMD1501Info::j_str, &SCMD1501Info::k_int,
                                                                           &SCMD1501Info::l_aig};
    for (int32_t a = 0; a < ATTRIBUTES; ++a) {
        // An unset attribute counts as 0 when it is raised and stays unset when it is not.
        const auto& now = scmd.*fields[a];
        // Bit 0 is strength, bit 1 intelligence, bit 2 agility: an add_type of 5 raises strength
        // and agility.
        if (cfg.add_type & (1 << a)) {
            // The field is 16 bits wide: a sum beyond it shows as its bound, not wrapped round.
            const int64_t sum = static_cast<int64_t>(now ? now->value : 0) + gain[a];
            (*result).*fields[a] = Socket::Int16(static_cast<int32_t>(std::clamp<int64_t>(sum, INT16_MIN, INT16_MAX)));
        } else {
            (*result).*fields[a] = now;
        }
    }
    return result;
}

}  // namespace Module::YingLingNew::YLAdvance::manager
