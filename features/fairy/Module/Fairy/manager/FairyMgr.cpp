/*
 * Holds the fairy feature's shared state and does its level arithmetic. The cost and level tables
 * are read on the first lookup, since each table getter starts with pashXml, and are then served
 * from memory. The experience methods walk the level rows through getAttriVo, while draw results
 * and positions are stored first and then announced on the bus. Sums wrap at 32 bits.
 */
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"

#include <limits>
#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/TableRows.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/fairy/Module/Fairy/manager/FairyInstance.h"
#include "features/fairy/Module/Fairy/vo/FairyAttriVo.h"
#include "features/fairy/Module/Fairy/vo/FairyCostVo.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Fairy::manager {

using ::common::Events::GameDispatcher;
using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::numberAttr;
using GameBase::SoundMgr::XMLParser;

namespace {

// The runtime's int sum stored into an int: it wraps to 32 bits.
int32_t wrappedSum(int32_t a, int32_t b) {
    // Signed overflow is undefined in C++, so the sum is made unsigned: 2147483647 + 1 gives
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Reads the `item` rows of one table; a table that cannot be read leaves no rows, with a log line.
template <class Fn>
void readRows(const char* file, Fn&& fn) {
    try {
        SLOG::RE();
        auto doc = XMLParser::loadTable(file);
        for (const auto& row : doc->document_element().children("item")) fn(row);
        SLOG::PE(file);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("fairy table ") + file + " not read: " + e.message());
    }
}

}  // namespace

FairyMgr::FairyMgr() = default;
FairyMgr::~FairyMgr() = default;

void FairyMgr::setResultArr(Results list) {
    // Stored before the event is sent, so listeners that read the manager see the new results.
    _itemArr = std::move(list);
    GameDispatcher::sendNotify(FairyInstance::FAIRY_GET_ITEM_CHANGE);
}

void FairyMgr::setEndPos(int32_t pos) {
    _endPos = pos;
    GameDispatcher::sendNotify(FairyInstance::FAIRY_GET_POS_CHANGE);
}

void FairyMgr::pashXml() {
    if (_hasInit) return;
    // Rows of the gold mode go to the first list and rows of any other mode to the second, keyed
    // by id; a repeated id keeps its last row.
    readRows(COST_FILE, [this](const pugi::xml_node& row) {
        auto cost = std::make_shared<vo::FairyCostVo>();
        cost->id = numberAttr(row, "id");
        cost->gold = numberAttr(row, "gold");
        cost->diamond = numberAttr(row, "diamond");
        (numberAttr(row, "mode") == MODE_GOLD ? _costArr1 : _costArr2)[cost->id] = cost;
    });
    _attriDic.clear();
    readRows(ATTRI_FILE, [this](const pugi::xml_node& row) {
        auto level = std::make_shared<vo::FairyAttriVo>();
        level->id = numberAttr(row, "id");
        level->lv = numberAttr(row, "lv");
        level->des = row.attribute("des").as_string();
        level->exp = numberAttr(row, "exp");
        level->eat_exp = numberAttr(row, "eat_exp");
        // Keyed by fairy id, then level, so one fairy's levels can be walked or looked up singly.
        _attriDic[level->id][level->lv] = level;
    });
    // Set even when a table could not be read, because readRows catches that error; lookups then
    // find no rows and the file is not tried again.
    _hasInit = true;
}

FairyMgr::CostVo FairyMgr::getCostVo(int32_t type, int32_t pos) {
    pashXml();
    const auto& list = type == MODE_GOLD ? _costArr1 : _costArr2;
    auto it = list.find(pos);
    return it == list.end() ? nullptr : it->second;
}

FairyMgr::AttriVo FairyMgr::getAttriVo(int32_t id, int32_t lv) {
    pashXml();
    auto rows = _attriDic.find(id);
    if (rows == _attriDic.end()) return nullptr;
    auto it = rows->second.find(lv);
    return it == rows->second.end() ? nullptr : it->second;
}

std::vector<FairyMgr::AttriVo> FairyMgr::getAttriVos(int32_t id) {
    pashXml();
    std::vector<AttriVo> out;
    auto rows = _attriDic.find(id);
    if (rows == _attriDic.end()) return out;
    out.reserve(rows->second.size());
    for (const auto& [lv, row] : rows->second) out.push_back(row);
    return out;
}

int32_t FairyMgr::getMaxLv(int32_t id) {
    pashXml();
    auto rows = _attriDic.find(id);
    // An unknown id gives 0, while an id whose levels are all negative gives -1 below.
    if (rows == _attriDic.end() || rows->second.empty()) return 0;
    // The highest level present; levels below 0 are no places of the level list.
    const int32_t top = rows->second.rbegin()->first;
    return top >= 0 ? top : -1;
}

// Adds to acc the experience of each level from lv up to the first row that is missing or needs 0.
// With rows of 100, 200 and 0 for levels 1 to 3, starting at level 1 with acc -30 gives 270.
int32_t FairyMgr::calExpHelper(int32_t id, int32_t lv, int32_t acc) {
    // The chain ends at the first level without a row, so each row is passed at most once.
    while (auto row = getAttriVo(id, lv)) {
        if (row->exp == 0) break;
        acc = wrappedSum(acc, row->exp);
        // Stops before ++lv would overflow.
        if (lv == std::numeric_limits<int32_t>::max()) break;
        ++lv;
    }
    return acc;
}

// What the fairy can still absorb: the cost of its remaining levels less the experience it already
// has, which is why the sum starts from a negative value.
int32_t FairyMgr::calExpCanTake(const Item::Record::ItemBase& item) {
    // Minus the experience, wrapped as the runtime's int negation does.
    return calExpHelper(item.cfg_id, item.strong, static_cast<int32_t>(0u - static_cast<uint32_t>(item.exp)));
}

// Spends exp level by level and returns the level reached with the rest. With rows of 100, 200 and
// 0, level 1 and 180 experience give level 2 with 80 left, as 80 is below 200. An exact match
// moves up with 0 left, and at a row needing 0 the surplus stays in exp.
FairyMgr::LvExp FairyMgr::calHelper(int32_t id, int32_t lv, int32_t exp) {
    while (auto row = getAttriVo(id, lv)) {
        if (row->exp == 0 || exp < row->exp) break;
        exp = static_cast<int32_t>(static_cast<uint32_t>(exp) - static_cast<uint32_t>(row->exp));
        if (lv == std::numeric_limits<int32_t>::max()) break;
        ++lv;
    }
    return {lv, exp};
}

FairyMgr::LvExp FairyMgr::calLvAfterAdd(const Item::Record::ItemBase& item, int32_t add) {
    return calHelper(item.cfg_id, item.strong, wrappedSum(item.exp, add));
}

// Adds one food fairy to a running total: the eat_exp of its level plus its own experience. A
// worth of 50 with eat_exp 20 and experience 5 becomes 75. A food without a level row leaves the
// total unchanged.
int32_t FairyMgr::addFoodWorth(int32_t worth, const Item::Record::ItemBase& food) {
    auto row = getAttriVo(food.cfg_id, food.strong);
    return row ? wrappedSum(worth, wrappedSum(row->eat_exp, food.exp)) : worth;
}

// Reads the current balance on each call and keeps no copy; an unlisted type has 0 points.
int64_t FairyMgr::getTypePoint(int32_t type) const {
    const auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    switch (type) {
        case FairyInstance::FAIRY_CHANEG_TYPE_EMBLEM: return economy.emblem_point;
        case FairyInstance::FAIRY_CHANEG_TYPE_FAIRY: return economy.fairy_point;
        case FairyInstance::FAIRY_CHANEG_TYPE_GULID_BATTLE: return economy.guild_point;
        case FairyInstance::FAIRY_CHANEG_TYPE_ZH: return economy.call_point;
        case FairyInstance::FAIRY_CHANGE_TYPE_ARENA: return economy.arena_point;
        default: return 0;
    }
}

int32_t FairyMgr::getBuyNum(int32_t id) {
    if (!_buyNumDic) _buyNumDic.emplace();
    auto it = _buyNumDic->find(id);
    // An id with no stored count, or a stored 0, counts as 1.
    return it == _buyNumDic->end() || it->second == 0 ? 1 : it->second;
}

void FairyMgr::setBuyNum(int32_t id, int32_t num) {
    if (!_buyNumDic) _buyNumDic.emplace();
    (*_buyNumDic)[id] = num;
}

// Forgets the chosen counts, so getBuyNum answers 1 for each id until setBuyNum is called again.
void FairyMgr::clearBuyNumDic() { _buyNumDic.reset(); }

}  // namespace Module::Fairy::manager
