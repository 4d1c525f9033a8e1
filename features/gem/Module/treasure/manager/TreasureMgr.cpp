/*
 * Reads the treasure tables into maps once, at construction, and answers the treasure rules from
 * them. The tables do not change afterwards; the wash locks do, and they are kept per treasure
 * world id apart from the items themselves. The level rules walk the experience table one level at
 * a time and treat a need of 0 as the end of the climb. Sums are made in 64 bits and clamped on
 * return. Questions about owned items or item definitions go to ItemManager.
 */
#include "features/gem/Module/treasure/manager/TreasureMgr.h"

#include <algorithm>
#include <limits>
#include <pugixml.hpp>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/gem/Module/treasure/vo/TreasureAttriCfg.h"
#include "features/gem/Module/treasure/vo/TreasureCpCfg.h"
#include "features/gem/Module/treasure/vo/TreasureExpCfg.h"
#include "features/gem/Module/treasure/vo/TreasureLockCfg.h"
#include "features/gem/Module/treasure/vo/TreasureLockCostCfg.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::treasure::manager {

using GameBase::Log::controller::SLOG;
using Module::Item::Main::ItemManager;

namespace {

int32_t toInt(const std::string& text) { return runtime::toInt32(runtime::stringToNumber(text)); }
int32_t intOf(const pugi::xml_node& row, const char* name) { return toInt(row.attribute(name).value()); }

// Each row of a table, or none with a log line when it cannot be read.
template <class Fn>
void eachRow(const char* file, Fn&& fn) {
    // A read error stops this table only: rows already handed to fn stay stored, and the tables
    // after it are still read.
    try {
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(file);
        for (const auto& row : doc->document_element().children()) fn(row);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("treasure table ") + file + " not read: " + e.message());
    }
}

template <class T>
int32_t fieldValue(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}

// Sums of table values stay within an int, whatever a server level asks.
int32_t clampInt(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

TreasureMgr::TreasureMgr() { pashXml(); }

void TreasureMgr::pashXml() {
    eachRow(EXP_FILE, [this](const pugi::xml_node& row) {
        auto cfg = std::make_shared<vo::TreasureExpCfg>();
        cfg->id = intOf(row, "id");
        // The pointers must stand in the order the names are built below: kind 0 with quality 0
        // reads "exp12", kind 2 with quality 4 reads "exp36".
        int32_t* columns[3][5] = {{&cfg->exp12, &cfg->exp13, &cfg->exp14, &cfg->exp15, &cfg->exp16},
                                  {&cfg->exp22, &cfg->exp23, &cfg->exp24, &cfg->exp25, &cfg->exp26},
                                  {&cfg->exp32, &cfg->exp33, &cfg->exp34, &cfg->exp35, &cfg->exp36}};
        for (int kind = 0; kind < 3; ++kind)
            for (int quality = 0; quality < 5; ++quality) {
                const std::string name = "exp" + std::to_string(kind + 1) + std::to_string(quality + 2);
                *columns[kind][quality] = intOf(row, name.c_str());
            }
        // A repeated id replaces the earlier row. Reading cfg->id here is fine, as std::move is
        // only a cast until the assignment itself runs.
        _expDic[cfg->id] = std::move(cfg);
    });
    eachRow(ATTRI_FILE, [this](const pugi::xml_node& row) {
        auto cfg = std::make_shared<vo::TreasureAttriCfg>();
        cfg->id = intOf(row, "id");
        cfg->quality = intOf(row, "quality");
        cfg->type = row.attribute("type").value();
        cfg->value = intOf(row, "value");
        // Rows sharing an id pile up in file order, which getLvAttriCfg relies on to return the
        // first match.
        _attriDic[cfg->id].push_back(std::move(cfg));
    });
    eachRow(LOCK_FILE, [this](const pugi::xml_node& row) {
        auto cfg = std::make_shared<vo::TreasureLockCfg>();
        cfg->id = intOf(row, "id");
        cfg->level = intOf(row, "level");
        cfg->type1 = row.attribute("type1").value();
        cfg->value1 = intOf(row, "value1");
        cfg->type2 = row.attribute("type2").value();
        cfg->value2 = intOf(row, "value2");
        _lockDic[cfg->id].push_back(std::move(cfg));
    });
    eachRow(LOCK_COST_FILE, [this](const pugi::xml_node& row) {
        auto cfg = std::make_shared<vo::TreasureLockCostCfg>();
        cfg->id = intOf(row, "id");
        cfg->cost = intOf(row, "cost");
        _lockCostDic[cfg->id] = std::move(cfg);
    });
    eachRow(CP_FILE, [this](const pugi::xml_node& row) {
        auto cfg = std::make_shared<vo::TreasureCpCfg>();
        cfg->id = intOf(row, "id");
        cfg->cfg = intOf(row, "cfg");
        cfg->des = row.attribute("des").value();
        _cpDic[cfg->id] = std::move(cfg);
    });
    initExpCard();
}

void TreasureMgr::initExpCard() {
    // The list is copied once, during construction, so the game parameters have to be loaded
    // before this singleton is first asked for.
    expCards = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysIdList(SYS_EXP_CARDS);
}

bool TreasureMgr::isExpCard(int32_t cfgId) const {
    return std::find(expCards.begin(), expCards.end(), cfgId) != expCards.end();
}

int32_t TreasureMgr::getLockCost(int32_t worldId) const {
    int32_t locks = 0;
    if (auto item = ItemManager::getInstance()->get_item_by_id(worldId))
        for (const auto& a : item->attri)
            if (a && checkIsLock(worldId, fieldValue(a->type), fieldValue(a->value))) ++locks;
    // The number of valid locks is itself the row id: two locks read row 2, and no locks look up
    // row 0. A count without a row costs 0.
    auto it = _lockCostDic.find(locks);
    return it == _lockCostDic.end() || !it->second ? 0 : it->second->cost;
}

std::vector<TreasureMgr::CpCfg> TreasureMgr::getCpList() const {
    std::vector<CpCfg> out;
    out.reserve(_cpDic.size());
    for (const auto& [id, row] : _cpDic) out.push_back(row);
    return out;
}

// One value is kept per attribute type, so locking a second value of the same type replaces the
// first.
void TreasureMgr::setWashLock(int32_t worldId, int32_t type, int32_t value) { _WashLockDic[worldId][type] = value; }

// Indexing the map is the whole effect: it creates an empty lock list if there is none and leaves
// an existing one alone. After this, washLocks no longer returns null for the treasure.
void TreasureMgr::checkWashLock(int32_t worldId) { _WashLockDic[worldId]; }

// The lock goes by type alone, whatever value it held. The list stays even when it becomes empty.
void TreasureMgr::dsetWashLock(int32_t worldId, int32_t type, int32_t /*value*/) {
    auto it = _WashLockDic.find(worldId);
    if (it != _WashLockDic.end()) it->second.erase(type);
}

bool TreasureMgr::checkIsLock(int32_t worldId, int32_t type, int32_t value) const {
    auto it = _WashLockDic.find(worldId);
    if (it == _WashLockDic.end()) return false;
    auto entry = it->second.find(type);
    // A lock counts only while the attribute still has the locked value: locked at 50, it no
    // longer matches once the attribute is 60. A stored 0 never counts as a lock.
    return entry != it->second.end() && entry->second != 0 && entry->second == value;
}

const TreasureMgr::LockList* TreasureMgr::washLocks(int32_t worldId) const {
    auto it = _WashLockDic.find(worldId);
    // The pointer leads into the map, so it shows later lock changes too. Map nodes do not move
    // and no list is erased here, so it stays valid as long as the manager.
    return it == _WashLockDic.end() ? nullptr : &it->second;
}

int32_t TreasureMgr::getExpNeed(int32_t kind, int32_t quality, int32_t level) const {
    auto it = _expDic.find(level);
    // A level without a row gives 0, the same answer as a row that needs nothing, and the walks
    // below stop on either.
    return it == _expDic.end() || !it->second ? 0 : it->second->need(kind, quality);
}

TreasureMgr::AttriCfg TreasureMgr::getLvAttriCfg(int32_t kind, int32_t quality) const {
    auto it = _attriDic.find(kind);
    if (it == _attriDic.end()) return nullptr;
    for (const auto& row : it->second)
        if (row->quality == quality) return row;
    return nullptr;
}

std::vector<TreasureMgr::LockCfg> TreasureMgr::getLockCfgArr(int32_t cfgId) const {
    auto it = _lockDic.find(cfgId);
    return it == _lockDic.end() ? std::vector<LockCfg>{} : it->second;
}

int32_t TreasureMgr::calTExp(int32_t kind, int32_t quality, int32_t level) const {
    // Only the table's rows below the level add: a level far above the table
    // costs what the table's top costs.
    int64_t sum = 0;
    // Starting at key 1 leaves out rows with an id of 0 or less. For level 3 the needs of rows 1
    // and 2 are added, so level 1 costs 0.
    for (auto it = _expDic.lower_bound(1); it != _expDic.end() && it->first < level; ++it)
        if (it->second) sum += it->second->need(kind, quality);
    return clampInt(sum);
}

TreasureMgr::LvExp TreasureMgr::calLvAfterAdd(const Item::Record::ItemBase& treasure, int32_t added) const {
    // The stored experience is widened before adding, so a large feed is clamped instead of
    // overflowing.
    return calHelper(treasure.cfg_id, treasure.strong, clampInt(int64_t{treasure.exp} + added));
}

TreasureMgr::LvExp TreasureMgr::calHelper(int32_t cfgId, int32_t level, int32_t exp) const {
    auto cfg = ItemManager::getInstance()->get_cfg(cfgId);
    const int32_t kind = cfg ? cfg->type_2 : 0, quality = cfg ? cfg->quality : 0;
    // Each step needs a row of its own, so the walk ends within the table.
    int64_t e = exp;
    while (level < std::numeric_limits<int32_t>::max()) {
        const int32_t need = getExpNeed(kind, quality, level);
        // Experience equal to the need is enough to rise. With needs of 100 at level 1 and 150 at
        // level 2, 180 experience at level 1 gives level 2 with 80 left. Without the test for 0, a
        // level past the table would be climbed for free again and again.
        if (need == 0 || e < need) break;
        e -= need;
        ++level;
    }
    return {level, clampInt(e)};
}

int32_t TreasureMgr::calExpCanTake(const Item::Record::ItemBase& treasure) const {
    // The experience already gathered goes in as a negative start, so it is taken off the total.
    // With 30 gathered at level 1, needs of 100 and 150, and no row for level 3, the result is -30
    // + 100 + 150 = 220.
    return calExpHelper(treasure.cfg_id, treasure.strong, clampInt(-int64_t{treasure.exp}));
}

int32_t TreasureMgr::calExpHelper(int32_t cfgId, int32_t level, int32_t sum) const {
    auto cfg = ItemManager::getInstance()->get_cfg(cfgId);
    const int32_t kind = cfg ? cfg->type_2 : 0, quality = cfg ? cfg->quality : 0;
    int64_t total = sum;
    while (level < std::numeric_limits<int32_t>::max()) {
        const int32_t need = getExpNeed(kind, quality, level);
        // The first level with no need ends the sum, so rows beyond a gap in the table are not
        // counted.
        if (need == 0) break;
        total += need;
        ++level;
    }
    return clampInt(total);
}

int32_t TreasureMgr::isEnough(const vo::TreasureCpCfg& row) const {
    auto items = ItemManager::getInstance();
    auto piece = items->get_cfg(row.id);
    const int32_t need = piece ? piece->is_stack : 0;
    const int32_t have = items->get_num_by_cfg_id(row.id);
    // The definition's is_stack serves as the number of pieces needed: at 10, holding 10 gives 2,
    // holding 3 gives 1. Asking for have > 0 as well keeps an unknown piece, whose need is 0, from
    // counting as enough when none is owned.
    if (have >= need && have > 0) return 2;
    return have > 0 ? 1 : 0;
}

}  // namespace Module::treasure::manager
