/*
 * Builds the dungeon catalogue from tables, writes the server's progress into those same records,
 * and answers queries by walking them. Records are shared between the id map and the per-area
 * lists, so a change made by initCopy shows up in both at once. The usual path is message, record
 * update, then an event that tells listeners to query again. A second group of methods keeps the
 * exploration text, opened boxes and action power of the current run, and needs mapData to turn
 * positions into cell numbers.
 */
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "battle/GameBase/Map/model/MapData.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/SceneType.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/Module/Copy/Hide/model/HideVo.h"
#include "battle/Module/Copy/Monster/Collection.h"
#include "battle/Module/Copy/Monster/MonsterGroupVo.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "battle/Module/Copy/Monster/SpecialMG.h"
#include "core/Config/ConfigDictionary.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/ConfigProcessor.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/minorFightCmd/SCMD2008.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "net/Socket/minorFightCmd/SCMD2012.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "platform/runtime/lang/Dictionary.h"
#include "services/common/Events/GameDispatcher.h"

namespace GameBase::MinorFight::model {

using event::MinorDispatcher;
using event::SceneEvent;
using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::XMLParser;
namespace mf = Socket::minorFightCmd;

namespace {
// A missing attribute reads as an empty text in pugixml, so the conversion runs on that text
// instead of failing here.
int32_t attrInt(const pugi::xml_node& row, const char* name) {
    return runtime::Value(std::string(row.attribute(name).value())).toInt();
}

// Keeps empty parts: "5,,7" gives "5", "" and "7", and a text without a comma comes back as a
// single part. dropItems later discards the parts that convert to 0.
std::vector<std::string> splitComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(',', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// Sends through MinorDispatcher with a null payload by default. updateHideList is the exception in
// this class: its event goes out through GameDispatcher.
void sceneEvent(const char* type, const runtime::Value& data = runtime::Value::null()) {
    MinorDispatcher::getInstance()->simpleDispatch(type, data);
}

// Dereferences both sides, so lists sorted with it must hold no null records.
bool byIdAscending(const std::shared_ptr<MSSceneManger::CopyVo>& a, const std::shared_ptr<MSSceneManger::CopyVo>& b) {
    return a->id < b->id;
}
}  // namespace

MSSceneManger::MSSceneManger() { initCfg(); }

MSSceneManger::~MSSceneManger() = default;

// ---- tables ----

void MSSceneManger::initCfg() {
    // The loaders do not depend on one another, and each handles runtime::Error itself, so one
    // unreadable table still lets the next ones load. The monster table is left to getMonster.
    initAreaCfg();
    initCopyCfg();
    initMonsterGroupCfg();
    initSpecialMGCfg();
    initCollectionCfg();
    initDropYLCfg();
}

// A repeated id replaces the earlier row. If reading fails part way, the areas stored before the
// failure stay in use.
void MSSceneManger::initAreaCfg() {
    SLOG::RE();
    try {
        auto doc = XMLParser::loadTable(AREA_FILE);
        for (const auto& row : doc->document_element().children("item")) {
            auto area = std::make_shared<AreaVo>();
            area->id = attrInt(row, "id");
            area->name = row.attribute("name").value();
            area->bgId = attrInt(row, "bgId");
            _areaDic[area->id] = area;
        }
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("dungeon table ") + AREA_FILE + " not read: " + e.message());
    }
    SLOG::PE(AREA_FILE);
}

void MSSceneManger::initCopyCfg() {
    try {
        auto table =
            Config::ConfigProcessor::InitConfig<CopyVo>(Config::ConfigManager::CONFIG_BIN_PATH + COPY_FILE, true);
        // Entries that are not a CopyVo are skipped, which lets later walks over _copyDic
        // dereference records without a null check.
        table->OriginalDict()->forEach([this](const runtime::Value& key, const runtime::Value& value) {
            if (auto copy = value.as<CopyVo>()) _copyDic[key.toInt()] = copy;
        });
        // Runs after the id map is complete: walking it in key order is what puts each area's list
        // in id order. The lists share the records, they do not copy them.
        for (const auto& [id, copy] : _copyDic) _areaCopies[copy->areaId].push_back(copy);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("dungeon table ") + COPY_FILE + " not read: " + e.message());
    }
}

namespace {
// Turns a read failure into a logged null table, so construction goes on. Callers must test the
// stored pointer before a lookup, as getMonsterGroup and placements do.
template <class T>
std::shared_ptr<Config::ConfigDictionary> binaryTable(const char* file) {
    try {
        return Config::ConfigProcessor::InitConfig<T>(Config::ConfigManager::CONFIG_BIN_PATH + file, false);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("dungeon table ") + file + " not read: " + e.message());
        return nullptr;
    }
}
}  // namespace

void MSSceneManger::initMonsterGroupCfg() { _monsterGroupCfg = binaryTable<MonsterGroupVo>(MONSTER_GROUP_FILE); }
void MSSceneManger::initSpecialMGCfg() { _specialMGCfg = binaryTable<SpecialMG>(SPECIAL_MG_FILE); }
void MSSceneManger::initCollectionCfg() { _collectionCfg = binaryTable<Collection>(COLLECTION_FILE); }
void MSSceneManger::initMonsterCfg() { _monsterCfg = binaryTable<MonsterVo>(MONSTER_FILE); }

// Ids stay as text here and become numbers when a drop list is requested. As with areas, the last
// row with a given id wins.
void MSSceneManger::initDropYLCfg() {
    SLOG::RE();
    try {
        auto doc = XMLParser::loadTable(DROP_FILE);
        for (const auto& row : doc->document_element().children("item")) {
            DropVo drop;
            drop.goods = splitComma(row.attribute("goods").value());
            drop.mercs = splitComma(row.attribute("merc").value());
            drop.lev = attrInt(row, "recommendLev");
            _dropDic[attrInt(row, "id")] = std::move(drop);
        }
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("dungeon table ") + DROP_FILE + " not read: " + e.message());
    }
    SLOG::PE("minorFight_dropYL");
}

// ---- catalogue ----

std::shared_ptr<MSSceneManger::CopyVo> MSSceneManger::getCopyVo(int32_t id) const {
    // Uses find because operator[] would insert an empty record for an unknown id, and later walks
    // would then dereference null.
    auto found = _copyDic.find(id);
    return found == _copyDic.end() ? nullptr : found->second;
}

// An unknown dungeon matches no type and gives false.
bool MSSceneManger::isSpecialType(int32_t type, int32_t copyId) const {
    auto copy = getCopyVo(copyId);
    return copy && copy->type == type;
}

// Walks the map backwards, so the open area with the highest id comes first.
// isShowGotoYaoshiCopyText relies on that order.
MSSceneManger::Areas MSSceneManger::getAreaList() const {
    Areas list;
    for (auto it = _areaDic.rbegin(); it != _areaDic.rend(); ++it)
        if (it->second->isOpen) list.push_back(it->second);
    return list;
}

// Lists the area's open dungeons in id order, with the YAOSHI ones reduced to a single pick. The
// server's choice for the area wins; without one, the least explored open YAOSHI dungeon is taken.
MSSceneManger::Copies MSSceneManger::getCopyListByAreaId(int32_t areaId) const {
    Copies list;
    std::shared_ptr<CopyVo> candidate;
    for (const auto& copy : copiesOfArea(areaId)) {
        if (!copy->isOpen) continue;
        if (copy->type == SceneType::YAOSHI) {
            // The <= lets a later record win a tie. With ids 5, 6, 7 at rates 40, 20, 20, the pick
            // moves from 5 to 6 and ends at 7.
            if (!candidate || copy->searchRate <= candidate->searchRate) candidate = copy;
        } else {
            list.push_back(copy);
        }
    }
    // Once the server has named a dungeon for the area, the local candidate is not used, even when
    // the named id has no record. The named dungeon is added without testing isOpen, so callers
    // that need an open one test it themselves.
    if (auto info = getYSCopyInfo(areaId)) {
        if (auto named = getCopyVo(info->b_copyId))
            list.push_back(named);
        else
            SLOG::WARN("key-maze dungeon " + std::to_string(info->b_copyId) + " of area " + std::to_string(areaId) +
                       " has no dungeon record");
    } else if (candidate) {
        list.push_back(candidate);
    }
    // The pick was appended last and has to move to its place: 3, 8, 5 becomes 3, 5, 8.
    // getNewAreaList depends on the front being the lowest id.
    std::stable_sort(list.begin(), list.end(), byIdAscending);
    return list;
}

// Unlike getCopyListByAreaId, returns the area's open YAOSHI dungeons without reducing them to
// one, and ignores the server's choice.
MSSceneManger::Copies MSSceneManger::getYSOpenCopyList(int32_t areaId) const {
    Copies list;
    for (const auto& copy : copiesOfArea(areaId))
        if (copy->isOpen && copy->type == SceneType::YAOSHI) list.push_back(copy);
    return list;
}

const MSSceneManger::Copies& MSSceneManger::copiesOfArea(int32_t areaId) const {
    // The function returns a reference, so the empty result needs static storage to outlive the
    // call.
    static const Copies none;
    auto found = _areaCopies.find(areaId);
    return found == _areaCopies.end() ? none : found->second;
}

// Ids come out highest first because the map is walked in reverse.
std::vector<int32_t> MSSceneManger::getAllOpenId() const {
    std::vector<int32_t> ids;
    for (auto it = _copyDic.rbegin(); it != _copyDic.rend(); ++it)
        if (it->second->isOpen) ids.push_back(it->second->id);
    return ids;
}

// Judges the listed dungeons other than YAOSHI, which do not count towards completion. An empty
// list gives true; a single rate of 99 gives false.
bool MSSceneManger::isAllCopyComplete(int32_t areaId) const {
    for (const auto& copy : getCopyListByAreaId(areaId)) {
        if (copy->type == SceneType::YAOSHI) continue;
        if (!copy->isOpen || copy->searchRate < FULL_RATE) return false;
    }
    return true;
}

// New means open with a search rate of exactly 0; one percent explored is enough to drop a dungeon
// from the list.
MSSceneManger::Copies MSSceneManger::getNewCopyListByAreaId(int32_t areaId) const {
    Copies list;
    for (const auto& copy : getCopyListByAreaId(areaId))
        if (copy->isOpen && copy->searchRate == 0) list.push_back(copy);
    return list;
}

// Areas come highest id first, while dungeons inside an area stay in ascending order, so the
// joined list is not sorted by id as a whole.
MSSceneManger::Copies MSSceneManger::getNewCopyList() const {
    Copies list;
    for (const auto& area : getAreaList()) {
        auto part = getNewCopyListByAreaId(area->id);
        list.insert(list.end(), part.begin(), part.end());
    }
    return list;
}

bool MSSceneManger::isNewCopyExist() const {
    for (const auto& area : getAreaList())
        if (!getNewCopyListByAreaId(area->id).empty()) return true;
    return false;
}

// Tests just the first listed dungeon: an area counts as new while its lowest-id entry is
// unexplored, whatever the state of the later ones.
MSSceneManger::Areas MSSceneManger::getNewAreaList() const {
    Areas list;
    for (const auto& area : getAreaList()) {
        auto copies = getCopyListByAreaId(area->id);
        if (!copies.empty() && copies.front()->isOpen && copies.front()->searchRate == 0) list.push_back(area);
    }
    return list;
}

bool MSSceneManger::isNewAreaExit() const { return !getNewAreaList().empty(); }

bool MSSceneManger::isFreshAreaCopy(const CopyVo* copy) const {
    return _freshAreaVo && copy && _freshAreaVo->id == copy->areaId;
}

// A closed area gives false before its dungeons are looked at. In an open one, a hidden part at 99
// still counts as available and one at 100 does not.
bool MSSceneManger::isHideCopyExist(int32_t areaId) const {
    auto found = _areaDic.find(areaId);
    if (found == _areaDic.end() || !found->second->isOpen) return false;
    for (const auto& copy : getCopyListByAreaId(areaId))
        if (copy->isHideOpen && copy->hideExplorationRate < FULL_RATE) return true;
    return false;
}

// State 0 switches the filter off and returns the whole list; other values must match exactly.
std::vector<std::shared_ptr<MSSceneManger::HideVo>> MSSceneManger::getHideList(int32_t state) const {
    std::vector<std::shared_ptr<HideVo>> list;
    for (const auto& hide : _hideList)
        if (state == 0 || hide->state == state) list.push_back(hide);
    return list;
}

// True when the highest open area is complete and the area with the next id exists but is still
// closed. If area 4 is the highest open one, area 5 must be in the table, so the last area gives
// false.
bool MSSceneManger::isShowGotoYaoshiCopyText() const {
    auto areas = getAreaList();
    if (areas.empty()) return false;
    const auto& top = areas.front();
    auto next = _areaDic.find(top->id + 1);
    return next != _areaDic.end() && !next->second->isOpen && isAllCopyComplete(top->id);
}

std::shared_ptr<mf::SCMD2012YCInfo> MSSceneManger::getYSCopyInfo(int32_t areaId) const {
    if (!_ysCopyDic) return nullptr;
    auto found = _ysCopyDic->find(areaId);
    return found == _ysCopyDic->end() ? nullptr : found->second;
}

// A dungeon with its own entry in the message uses that count; the others fall back to the
// message's shared count. If an id occurs twice, the first entry decides.
int32_t MSSceneManger::getResTimes(int32_t copyId) const {
    if (!scmd2013) return 0;
    for (const auto& info : scmd2013->d_list)
        if (info && info->a_id == copyId) return wireInt(info->b_times);
    return wireInt(scmd2013->c_tiems);
}

// Null is a valid value and removes the limit. The event goes out after the store, even when the
// value did not change.
void MSSceneManger::copyLevLimit(std::shared_ptr<mf::SCMD2011> value) {
    _copyLevLimit = std::move(value);
    sceneEvent(SceneEvent::COPY_LEV_LIMIT_CHANGE);
}

std::shared_ptr<MSSceneManger::MonsterVo> MSSceneManger::getMonster(int32_t id) {
    // A failed load leaves the pointer null, so the next lookup tries the file again.
    if (!_monsterCfg) initMonsterCfg();
    return _monsterCfg ? _monsterCfg->GetItemAs<MonsterVo>(id) : nullptr;
}

std::shared_ptr<MSSceneManger::MonsterGroupVo> MSSceneManger::getMonsterGroup(int32_t id) const {
    return _monsterGroupCfg ? _monsterGroupCfg->GetItemAs<MonsterGroupVo>(id) : nullptr;
}

bool MSSceneManger::isJingying(const MonsterVo* m) { return m && m->bossTag == MonsterVo::TAG_ELITE; }

// Two tags count as a boss, while the elite tag does not; null gives false, so failed lookups can
// be passed in directly.
bool MSSceneManger::isBoss(const MonsterVo* m) {
    return m && (m->bossTag == MonsterVo::TAG_BOSS || m->bossTag == MonsterVo::TAG_BIG_BOSS);
}

// Returns the first boss in the group's own order. Ids without a monster record are passed over,
// because isBoss rejects null.
std::shared_ptr<MSSceneManger::MonsterVo> MSSceneManger::testBossGroup(const MonsterGroupVo* g) {
    if (!g) return nullptr;
    for (int32_t id : g->monsters()) {
        auto monster = getMonster(id);
        if (isBoss(monster.get())) return monster;
    }
    return nullptr;
}

// Returns the raw table entry, which may be an array or a single record; both callers handle the
// two shapes.
runtime::Value MSSceneManger::placements(Config::ConfigDictionary* table, int32_t copyId) const {
    return table ? table->GetItem(copyId) : runtime::Value::null();
}

std::vector<std::shared_ptr<MSSceneManger::SpecialMG>> MSSceneManger::getMonsterGroupsByCopyId(int32_t copyId) const {
    std::vector<std::shared_ptr<SpecialMG>> list;
    const runtime::Value entry = placements(_specialMGCfg.get(), copyId);
    if (entry.isArray()) {
        for (const auto& item : *entry.getArray())
            if (auto mg = item.as<SpecialMG>()) list.push_back(mg);
    } else if (auto mg = entry.as<SpecialMG>()) {
        // A lone placement arrives without an array around it and would be lost without this
        // branch.
        list.push_back(mg);
    }
    return list;
}

std::vector<std::shared_ptr<MSSceneManger::Collection>> MSSceneManger::getCollectionsByCopyId(int32_t copyId) const {
    std::vector<std::shared_ptr<Collection>> list;
    const runtime::Value entry = placements(_collectionCfg.get(), copyId);
    if (entry.isArray()) {
        for (const auto& item : *entry.getArray())
            if (auto one = item.as<Collection>()) list.push_back(one);
    } else if (auto one = entry.as<Collection>()) {
        list.push_back(one);
    }
    return list;
}

// Searches placements in table order and returns the first group holding a boss. A placement whose
// group is missing is skipped, since testBossGroup accepts null.
std::shared_ptr<MSSceneManger::MonsterGroupVo> MSSceneManger::getBossGroup(int32_t copyId) {
    for (const auto& placement : getMonsterGroupsByCopyId(copyId)) {
        auto group = getMonsterGroup(placement->mgId);
        if (isBossGroup(group.get())) return group;
    }
    return nullptr;
}

// Looks through the found group again to get the monster itself, so group and boss come from the
// same placement.
std::shared_ptr<MSSceneManger::MonsterVo> MSSceneManger::getBoss(int32_t copyId) {
    auto group = getBossGroup(copyId);
    return group ? testBossGroup(group.get()) : nullptr;
}

// A dungeon without a drop row gets level 1, not 0.
int32_t MSSceneManger::getRecommendLev(int32_t copyId) const {
    auto found = _dropDic.find(copyId);
    return found == _dropDic.end() ? 1 : found->second.lev;
}

// Ids that convert to 0 are left out, which also protects the caller from malformed entries that
// yield 0. The same num is given to the whole list.
std::vector<MSSceneManger::DropItem> MSSceneManger::dropItems(const std::vector<std::string>& ids, int32_t num) const {
    std::vector<DropItem> items;
    for (const auto& text : ids) {
        const int32_t id = runtime::Value(text).toInt();
        if (id != 0) items.push_back({id, num});
    }
    return items;
}

// Goods carry num 0, whereas getDropYL gives its entries num 1; an unknown dungeon yields an empty
// list in both.
std::vector<MSSceneManger::DropItem> MSSceneManger::getDropGoods(int32_t copyId) const {
    auto found = _dropDic.find(copyId);
    return found == _dropDic.end() ? std::vector<DropItem>{} : dropItems(found->second.goods, 0);
}

std::vector<MSSceneManger::DropItem> MSSceneManger::getDropYL(int32_t copyId) const {
    auto found = _dropDic.find(copyId);
    return found == _dropDic.end() ? std::vector<DropItem>{} : dropItems(found->second.mercs, 1);
}

// ---- progress ----

void MSSceneManger::initCopy(const mf::SCMD2001& msg) {
    // The loop updates records and gathers flags, and events are sent afterwards, so a listener
    // that queries the catalogue sees the whole message applied.
    bool areaOpened = false;
    bool hideOpened = false;
    bool hideCompleted = false;
    bool copyOpened = false;
    std::shared_ptr<CopyVo> last;
    for (const auto& entry : msg.a_copyList) {
        if (!entry) continue;
        // Overwritten by each non-null entry, and set to null by an unknown id. In a one-entry
        // message it is therefore the record that the events below should carry.
        last = getCopyVo(wireInt(entry->a_copyId));
        if (!last) continue;
        last->searchRate = entry->b_explorationStatus ? entry->b_explorationStatus->unsignedValue() : 0;
        last->hideExplorationRate = wireInt(entry->c_hideExplorationRate);
        last->isOpen = true;
        last->isHideOpen = wireInt(entry->d_isHideOpen) == 1;
        // With whole percentages, an open hidden part at 99 counts as opened and at 100 as
        // completed, so one entry cannot set both flags.
        if (last->isHideOpen && last->hideExplorationRate < FULL_RATE) hideOpened = true;
        if (last->isHideOpen && last->hideExplorationRate > FULL_RATE - 1) hideCompleted = true;
        if (!last->isHideOpen && last->searchRate == 0) copyOpened = true;
        auto area = _areaDic.find(last->areaId);
        if (area != _areaDic.end()) {
            // The old state must be read before isOpen is set below, otherwise no area would be
            // seen as newly opened. If several open in one message, the last becomes the fresh
            // area.
            if (!area->second->isOpen) {
                _freshAreaVo = area->second;
                areaOpened = true;
            }
            area->second->isOpen = true;
        }
    }
    // The second event is considered just when no area opened. It is sent again for later messages
    // as long as the fresh area stays complete.
    if (areaOpened)
        sceneEvent(SceneEvent::AREA_INFO_CHANGE);
    else if (_freshAreaVo && isAllCopyComplete(_freshAreaVo->id))
        sceneEvent(SceneEvent::AREA_INFO_CHANGE_2);
    // Opening and completion events are limited to one-entry messages, so a longer list does not
    // raise one per dungeon.
    if (msg.a_copyList.size() == 1) {
        const runtime::Value payload = last ? runtime::Value(last) : runtime::Value::null();
        if (copyOpened) {
            sceneEvent(SceneEvent::COPY_OPEN, payload);
            // Drops the stored level limit once a dungeon has opened, which sends its own change
            // event before the general one at the end.
            copyLevLimit(nullptr);
        }
        if (hideOpened) sceneEvent(SceneEvent::HIDE_OPEN, payload);
        if (hideCompleted) sceneEvent(SceneEvent::HIDE_COMPLETE, payload);
    }
    sceneEvent(SceneEvent::COPY_INFO_CHANGE);
}

// Builds a fresh list and swaps it in at the end, so entries absent from the message disappear. A
// hidden entry whose dungeon is unknown is kept, with its default name and level.
void MSSceneManger::updateHideList(const mf::SCMD2008& msg) {
    std::vector<std::shared_ptr<HideVo>> list;
    list.reserve(msg.c_hideList.size());
    for (const auto& entry : msg.c_hideList) {
        if (!entry) continue;
        auto hide = std::make_shared<HideVo>();
        hide->copyId = wireInt(entry->a_id);
        if (auto copy = getCopyVo(hide->copyId)) {
            hide->lev = copy->lev;
            hide->name = copy->name;
        }
        hide->state = wireInt(entry->b_state);
        hide->discover = entry->c_discover.value_or("");
        list.push_back(hide);
    }
    _hideList = std::move(list);
    common::Events::GameDispatcher::sendNotify(SceneEvent::HIDE_INFO_CHANGE);
}

// Merges by area: areas not named in the message keep their earlier entry. Even an empty message
// creates the map.
void MSSceneManger::setYSCopyInfo(const mf::SCMD2012& msg) {
    if (!_ysCopyDic) _ysCopyDic = std::make_unique<std::map<int32_t, std::shared_ptr<mf::SCMD2012YCInfo>>>();
    for (const auto& entry : msg.a_ysCopys)
        if (entry) (*_ysCopyDic)[wireInt(entry->a_areaId)] = entry;
    sceneEvent(SceneEvent::YSCOPY_INFO_CHANGE);
}

// Takes over the message and announces it with the same event as dungeon progress, since remaining
// times are part of what getResTimes reports. A null message makes that method return 0.
void MSSceneManger::setBuyInfo(std::shared_ptr<mf::SCMD2013> msg) {
    scmd2013 = std::move(msg);
    sceneEvent(SceneEvent::COPY_INFO_CHANGE);
}

// Resets progress in place and keeps the table records, so the catalogue can be filled again by
// initCopy without reading files.
void MSSceneManger::dispose() {
    for (const auto& [id, copy] : _copyDic) {
        copy->searchRate = 0;
        copy->hideExplorationRate = 0;
        copy->isOpen = false;
        copy->isHideOpen = false;
    }
    for (const auto& [id, area] : _areaDic) {
        area->isOpen = false;
        area->selected(false);
    }
    // Comes last because it sends an event, and listeners should find the progress already reset.
    copyLevLimit(nullptr);
}

// ---- run state ----

void MSSceneManger::areaVo(std::shared_ptr<AreaVo> value) {
    // Stored before the event, so a listener calling areaVo() gets the new selection. Null clears
    // the selection and is sent as a null payload.
    _areaVo = std::move(value);
    sceneEvent(SceneEvent::AREA_SELECTED, _areaVo ? runtime::Value(_areaVo) : runtime::Value::null());
}

void MSSceneManger::explorationStatus(std::string value) {
    _explorationStatus = std::move(value);
    sceneEvent(SceneEvent::EXPLORATE_INFO_CHANGE);
}

void MSSceneManger::initExplorationStatus(const mf::SCMD2002& msg) {
    // Boxes, action power and anger are set first because the last call sends
    // EXPLORATE_INFO_CHANGE, whose listeners may read them.
    _openBoxList.assign(msg.c_boxList.begin(), msg.c_boxList.end());
    actionPower = wireInt(msg.d_actionPower);
    auto& battle = BattleConditionMgr::getIntance();
    battle.maxAnger(wireInt(msg.e_maxAnger));
    battle.teamAnger(wireInt(msg.f_startAnger));
    explorationStatus(msg.searchState());
}

// Cells are numbered row by row: with 20 columns, position (3, 2) is 3 + 2 * 20 = 43. A fractional
// result is truncated.
int32_t MSSceneManger::cellIndex(const runtime::Point& p) const {
    const double col = mapData ? mapData->smallMapCol() : 0;
    const double index = p.x + p.y * col;
    // Checked as a double before the cast, because converting NaN or an out-of-range double to an
    // integer is undefined behaviour.
    if (!std::isfinite(index) || index < 0 || index >= static_cast<double>(MAX_EXPLORATION_CELLS)) return -1;
    return static_cast<int32_t>(index);
}

// Grows the text when needed: "01" with cell 4 becomes "01001". A position without a valid cell is
// logged and changes nothing.
void MSSceneManger::setPosExplorated(const runtime::Point& p) {
    const int32_t i = cellIndex(p);
    if (i < 0) {
        SLOG::WARN("exploration cell out of range: " + std::to_string(p.x) + "," + std::to_string(p.y));
        return;
    }
    std::string text = _explorationStatus;
    // A cell past the end keeps its own place: the cells between stay unexplored.
    if (static_cast<size_t>(i) >= text.size()) text.resize(static_cast<size_t>(i) + 1, '0');
    text[static_cast<size_t>(i)] = '1';
    // The scene marks its own moves: no event, so the view does not check every cell again.
    _explorationStatus = std::move(text);
}

// Cells beyond the end of the text, and positions cellIndex rejects, count as unexplored.
bool MSSceneManger::getExplorateStatus(const runtime::Point& p) const {
    const int32_t i = cellIndex(p);
    return i >= 0 && static_cast<size_t>(i) < _explorationStatus.size() && _explorationStatus[i] == '1';
}

// Percentage of map cells holding "0" that are marked '1'. Other cells are left out of both
// counts, and the walk stops at the shorter of the text and the cell list.
int32_t MSSceneManger::explorationRate() const {
    if (!mapData) return 0;
    int32_t counted = 0;
    int32_t explored = 0;
    const auto& cells = mapData->smallMapNodeList;
    for (size_t j = 0; j < _explorationStatus.size() && j < cells.size(); ++j) {
        if (cells[j] != "0") continue;
        ++counted;
        if (_explorationStatus[j] == '1') ++explored;
    }
    if (counted == 0) return 0;
    // Rounds down: 2 of 3 gives 66, and 199 of 200 gives 99, so 100 means no counted cell is left.
    return static_cast<int32_t>(static_cast<double>(explored) / counted * 100);
}

bool MSSceneManger::isBoxOpen(int32_t boxId) const {
    for (const auto& box : _openBoxList)
        if (box && wireInt(box->a_boxId) == boxId) return true;
    return false;
}

// Sends no event, and leaves mapData, copyVo and the catalogue as they are.
void MSSceneManger::clear() {
    _openBoxList.clear();
    _explorationStatus.clear();
    actionPower = 0;
}

}  // namespace GameBase::MinorFight::model
