/*
 * Holds the emblem tower's live state next to its configuration tables. The controller writes the
 * state from server messages, and the floor and points setters announce it by events. Tables are
 * read on first use and then kept, and floor groups are derived from the floor table and cached.
 * Lookups return null when nothing matches, so callers must check.
 */
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"

#include <algorithm>

#include "features/tower/Module/common/TableRows.h"
#include "features/tower/Module/common/Wire.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyEventDefine.h"
#include "features/tower/Module/huizhangcopy/vo/HZCopyVo.h"
#include "features/tower/Module/huizhangcopy/vo/HZJifenVo.h"
#include "features/tower/Module/huizhangcopy/vo/HZLeiZhuVo.h"
#include "net/Socket/hzcopyCmd/SCMD2804.h"

namespace Module::huizhangcopy::model {

namespace {

// Scans in table order, so the first of several rows with the same id wins. Rows must not be null.
template <class Row>
std::shared_ptr<Row> firstOf(const std::vector<std::shared_ptr<Row>>& rows, int32_t id) {
    for (const auto& row : rows)
        if (row->id == id) return row;
    return nullptr;
}

}  // namespace

HZCopyMgr::HZCopyMgr() : _part1Arr(std::make_shared<FloorList>()), _part2Arr(std::make_shared<FloorList>()) {}

HZCopyMgr::~HZCopyMgr() = default;

// Clears only the live state, without firing events; the loaded tables and the floor groups stay.
void HZCopyMgr::dispose() {
    _curTowerId = 0;
    _curTowerIntegral = 0;
    freeRestTimes = 0;
    vipRestTimes = 0;
    leiZhuArr.reset();
}

// Fires even when the id is unchanged, so listeners must bear repeated events.
void HZCopyMgr::setCurTowerId(int32_t value) {
    _curTowerId = value;
    runtime::Event event(HZCopyEventDefine::HZTOWER_CHANGE);
    dispatchEvent(event);
}

void HZCopyMgr::setCurTowerIntegral(int32_t value) {
    _curTowerIntegral = value;
    runtime::Event event(HZCopyEventDefine::HZTOWER_INTEGRAL_CHANGE);
    dispatchEvent(event);
}

void HZCopyMgr::parseCopyCfg() {
    // The empty map is created first, so a table without rows still counts as loaded and is not
    // read again. If an id repeats, the later row replaces the earlier one.
    _hzCopyDic.emplace();
    for (auto& row : tower::tableRows<vo::HZCopyVo>(COPY_FILE)) (*_hzCopyDic)[row->id] = std::move(row);
}

void HZCopyMgr::parseLeiZhuCfg() { _hzleizhuArr = tower::tableRows<vo::HZLeiZhuVo>(LEIZHU_FILE); }

void HZCopyMgr::parseJifenCfg() { _hzjifenGoodsArr = tower::tableRows<vo::HZJifenVo>(JIFEN_FILE); }

HZCopyMgr::Floor HZCopyMgr::getHzCopyVo(int32_t id) {
    if (!_hzCopyDic) parseCopyCfg();
    auto it = _hzCopyDic->find(id);
    return it == _hzCopyDic->end() ? nullptr : it->second;
}

HZCopyMgr::Floor HZCopyMgr::curHZCopyVo() { return getHzCopyVo(_curTowerId); }

// Finds the highest existing floor at or below the current one. With rows 5 and 8 and current id 7
// it returns 5; with current id 0 the loop does not run and the result is null.
HZCopyMgr::Floor HZCopyMgr::freshCopyVo() {
    if (!_hzCopyDic) parseCopyCfg();
    // The loop below reads the last key, which an empty map does not have.
    if (_hzCopyDic->empty()) return nullptr;
    // A server floor far past the table costs no more than the table itself.
    for (int32_t n = std::min(_curTowerId, _hzCopyDic->rbegin()->first); n >= 1; --n)
        if (auto floor = getHzCopyVo(n)) return floor;
    return nullptr;
}

// Returns the lowest floor id in the current floor's group, or 0 when there is no such floor.
int32_t HZCopyMgr::curBigLevFirstId() {
    auto fresh = freshCopyVo();
    if (!fresh) return 0;
    int32_t first = fresh->id;
    for (const auto& floor : getByBigLev(fresh->bigLev)) first = std::min(first, floor->id);
    return first;
}

const HZCopyMgr::FloorList& HZCopyMgr::getByBigLev(int32_t bigLev) {
    // A reference, so the loop fills the cache entry itself. A group that came out empty is
    // searched again on the next call.
    auto& cached = _hzBigLevDic[bigLev];
    if (!cached.empty()) return cached;
    if (!_hzCopyDic) parseCopyCfg();
    // The map runs in ascending id order, so stopping at BIG_LEV_FLOORS keeps the lowest ids of
    // the group.
    for (const auto& [id, floor] : *_hzCopyDic) {
        if (floor->bigLev != bigLev) continue;
        cached.push_back(floor);
        if (cached.size() >= BIG_LEV_FLOORS) break;
    }
    return cached;
}

// Splits a group by position, the second part taking the odd floor: 5 floors give 2 and 3. The
// same two lists are refilled on each call, so lists returned earlier change too.
std::array<std::shared_ptr<HZCopyMgr::FloorList>, 2> HZCopyMgr::getByBigLevDivide2(int32_t bigLev) {
    const FloorList& all = getByBigLev(bigLev);
    const size_t half = all.size() / 2;
    _part1Arr->assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(half));
    _part2Arr->assign(all.begin() + static_cast<std::ptrdiff_t>(half), all.end());
    return {_part1Arr, _part2Arr};
}

std::shared_ptr<HZCopyMgr::FloorList> HZCopyMgr::getDivideArrByIndex(uint32_t index) {
    // The index is unsigned, so a negative argument turns into a large number and is refused here
    // as well.
    if (index > 1) return nullptr;
    auto fresh = freshCopyVo();
    if (!fresh) return nullptr;
    return getByBigLevDivide2(fresh->bigLev)[index];
}

// Returns the shared seat object, which later 2804 messages update in place.
HZCopyMgr::Seat HZCopyMgr::getLeiZhuVoById(int32_t id) const {
    if (!leiZhuArr) return nullptr;
    for (const auto& seat : *leiZhuArr)
        if (seat && tower::wireInt(seat->a_leiZhuId) == id) return seat;
    return nullptr;
}

// The returned reference points into the cached table, so it must not outlive this manager.
const std::vector<std::shared_ptr<vo::HZLeiZhuVo>>& HZCopyMgr::getLeiZhuCofigArr() {
    if (!_hzleizhuArr) parseLeiZhuCfg();
    return *_hzleizhuArr;
}

std::shared_ptr<vo::HZLeiZhuVo> HZCopyMgr::getLeiZhuCfgById(int32_t id) { return firstOf(getLeiZhuCofigArr(), id); }

const std::vector<std::shared_ptr<vo::HZJifenVo>>& HZCopyMgr::hzJifenArr() {
    if (!_hzjifenGoodsArr) parseJifenCfg();
    return *_hzjifenGoodsArr;
}

std::shared_ptr<vo::HZJifenVo> HZCopyMgr::getHZJifenVo(int32_t id) { return firstOf(hzJifenArr(), id); }

}  // namespace Module::huizhangcopy::model
