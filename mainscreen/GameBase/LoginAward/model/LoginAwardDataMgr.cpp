/*
 * Builds the day records from two sources: table rows grouped by day, and the states set through
 * setDay. record() joins them, choosing the row by _awardTurn, so the turn must be current before
 * records are read. Until the first setDay there are no states and getAwards is empty.
 */
#include "mainscreen/GameBase/LoginAward/model/LoginAwardDataMgr.h"

#include "core/Config/AccountInfo.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "mainscreen/GameBase/LoginAward/model/LoginAwardVo.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"

namespace GameBase::LoginAward::model {

using GameBase::Log::controller::SLOG;

LoginAwardDataMgr::LoginAwardDataMgr() { readTable(); }

void LoginAwardDataMgr::readTable() {
    using SoundMgr::XMLParser;
    try {
        auto table = XMLParser::parseItem2DicArr(XMLParser::recordOf<LoginAwardVo>(), "id", TABLE);
        // Cleared only after the parse succeeded, so an exception from it leaves the rows
        // untouched.
        _dayDic.clear();
        table->forEach([this](const runtime::Value& key, const runtime::Value& rows) {
            auto items = rows.getArray();
            if (!items) return;
            auto& day = _dayDic[key.toInt()];
            for (const runtime::Value& row : *items)
                if (auto vo = row.as<LoginAwardVo>()) day.push_back(vo);
        });
        mTableRead = true;
    } catch (const runtime::Error& e) {
        // Tried again at the next look-up.
        SLOG::ERROR(std::string(TABLE) + ": " + e.what());
    }
}

// canGet wins over the day comparison. With active day 5, an unclaimable day 7 is WAIT and day 5
// is GONE.
void LoginAwardDataMgr::setDay(int32_t day, int32_t activeDay, bool canGet) {
    if (!_getDic) _getDic.emplace();
    (*_getDic)[day] = canGet ? CAN : (activeDay < day ? WAIT : GONE);
}

// Erasing the last state still leaves the map in place, so getAwards keeps returning 30 records.
void LoginAwardDataMgr::clearDay(int32_t day) {
    if (_getDic) _getDic->erase(day);
}

std::optional<int32_t> LoginAwardDataMgr::dayState(int32_t day) const {
    if (!_getDic) return std::nullopt;
    auto it = _getDic->find(day);
    if (it == _getDic->end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<LoginAwardVo> LoginAwardDataMgr::getAward(int32_t day, int32_t) {
    if (!mTableRead) readTable();
    auto it = _dayDic.find(day);
    if (it == _dayDic.end()) return nullptr;
    for (const auto& row : it->second)
        if (row->turn == _awardTurn) return row;
    return nullptr;
}

DWItemVo LoginAwardDataMgr::record(int32_t day, bool forCell) {
    DWItemVo vo;
    vo.dayTh = day;
    const std::optional<int32_t> state = dayState(day);
    // A day without a state equals neither constant, so both flags stay false, just as for WAIT.
    vo.canGet = state == CAN;
    vo.isGone = state == GONE;
    // A day without a row of the current cycle shows its state and no goods.
    auto row = getAward(day, Config::AccountInfo::level);
    if (!row) return vo;
    vo.blick = row->blick;
    vo.showDiamond = row->showDiamond == 1;
    vo.goods.push_back({row->goldId, row->goldNum});
    // With no diamonds and 50 crystals, the list shows gold and 50 of item 531, while a cell shows
    // gold and a diamond good of count 0. In the list, diamonds displace crystals when a row has
    // both.
    if (forCell) {
        vo.goods.push_back({row->diamond, row->diamondNum});
    } else if (row->diamondNum > 0) {
        vo.goods.push_back({row->diamond, row->diamondNum});
    } else if (row->crystalNum > 0) {
        vo.goods.push_back({CRYSTAL_ITEM, row->crystalNum});
    }
    // A goods id of 0 means the row has no extra good.
    if (row->goodsId != 0) vo.goods.push_back({row->goodsId, row->goodsNum});
    return vo;
}

std::vector<DWItemVo> LoginAwardDataMgr::getAwards() {
    std::vector<DWItemVo> out;
    if (!_getDic) return out;
    out.reserve(DAYS);
    for (int32_t day = 1; day <= DAYS; ++day) out.push_back(record(day, false));
    return out;
}

DWItemVo LoginAwardDataMgr::getDayAward(int32_t day) { return record(day, true); }

// Days come out in ascending order, the order of the map's keys.
std::vector<int32_t> LoginAwardDataMgr::getCanGetDays() const {
    std::vector<int32_t> days;
    if (!_getDic) return days;
    for (const auto& [day, state] : *_getDic)
        if (state == CAN) days.push_back(day);
    return days;
}

// The table rows, award day and turn are kept; only the states go, so getAwards is empty again.
void LoginAwardDataMgr::dispose() { _getDic.reset(); }

}  // namespace GameBase::LoginAward::model
