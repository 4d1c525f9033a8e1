// The store's tables, its construction and its reset.
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"

#include <pugixml.hpp>
#include <set>
#include <string>
#include <utility>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigDictionary.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/ConfigProcessor.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercAttCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercExpCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercSkillCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/model/MercZhuanzhiVo.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"

namespace Module::YingLingNew::Start::model {

using Config::ConfigManager;
using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::XMLParser;
using YLZhuanZhi::model::MercZhuanzhiVo;

namespace {

// Holds the static hero tables and the owned-hero maps, and answers lookups from them. Every table
// lookup first calls its parse function, which returns at once when the table is loaded or noted
// as unreadable. The XML parsers build their rows in a local container and move it into the member
// only after a full read, so a failed read leaves no half-filled table. Hero definitions get a
// second cache by id, since protagonist names are rewritten with the player's nickname. That cache
// and the definition table have to be dropped together, as dispose() and nameChange() do.
int32_t intOf(const pugi::xml_node& row, const char* name) {
    return runtime::toInt32(runtime::stringToNumber(row.attribute(name).value()));
}

// Reads an XML table row by row; a table that cannot be read is logged and
// noted in `missing`, so later lookups do not look for it again.
template <class Fn>
bool readRows(const char* file, std::set<std::string, std::less<>>& missing, Fn&& eachRow) {
    // The row callback runs inside the try as well, so a runtime::Error from one bad row fails the
    // whole table, not just that row.
    try {
        SLOG::RE();
        auto doc = XMLParser::loadTable(file);
        for (const auto& row : doc->document_element().children("item")) eachRow(row);
        SLOG::PE(file);
        return true;
    } catch (const runtime::Error& e) {
        // The name goes into the set that missing() checks, and the false result becomes the
        // caller's loaded flag. Together they stop the next lookup from trying the file again.
        SLOG::ERROR(std::string("hero table ") + file + " not read: " + e.message());
        missing.emplace(file);
        return false;
    }
}

// Fills a new record from the row's attributes. Parsers set their special fields after this call,
// such as star from the id column, so that the generic fill cannot overwrite them.
template <class T>
std::shared_ptr<T> recordOfRow(const pugi::xml_node& row) {
    auto record = std::make_shared<T>();
    XMLParser::XMLList2Object(record.get(), row);
    return record;
}

// Uses find rather than operator[], so asking for an unknown key gives null and adds no empty
// entry to the map. The returned pointer shares ownership and stays valid if the map is cleared
// later.
template <class Map>
typename Map::mapped_type findIn(const Map& map, const typename Map::key_type& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

// The protagonist lists are read here and dispose() does not touch them, so they outlive a reset
// unless the init functions are called again.
YLStartManager::YLStartManager() {
    initmainRole();
    initmainTpRole();
}

YLStartManager::~YLStartManager() = default;

// The attribute table and the XML tables keep their loaded flags and rows through this. The
// definition table has to go because its names carry the nickname of the player who was logged in.
void YLStartManager::dispose() {
    _baseMercDic.clear();
    _exMercDic.clear();
    mPendingBase.clear();
    // Has to return to 0 along with the list above; otherwise the heroes already forgotten would
    // still count towards MAX_PENDING_HEROES.
    mPendingHeroes = 0;
    _resetFlag = true;
    _init = false;
    _hasLoadInit = false;
    _ylcsCfgDicNew.reset();
    mInitRows.clear();
    // The next login may come with a bundle that has them.
    mMissingTables.clear();
}

// Asked by each parse function after its loaded flag, so an unreadable table costs a set lookup
// per call instead of a new read and another log line.
bool YLStartManager::missing(const char* file) {
    // Files the loader could not give may be there once it starts afresh.
    uint64_t generation = GameBase::LoadMgr::FileLoader::storageGeneration();
    if (generation != mMissingGeneration) {
        mMissingTables.clear();
        mMissingGeneration = generation;
    }
    return mMissingTables.count(file) != 0;
}

// ---- binary tables ----

void YLStartManager::parseXMLInit() {
    // After a failure the flag stays false and the dictionary stays null, which is how
    // getMercInitCfgVo() tells that there is no table.
    if (_hasLoadInit || missing(INIT_FILE)) return;
    try {
        _ylcsCfgDicNew =
            Config::ConfigProcessor::InitConfig<vo::MercInitCfgVo>(ConfigManager::CONFIG_BIN_PATH + INIT_FILE, false);
        _hasLoadInit = true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("hero table ") + INIT_FILE + " not read: " + e.message());
        mMissingTables.emplace(INIT_FILE);
    }
}

void YLStartManager::parseXMLAtt() {
    if (_hasLoadAtt || missing(ATT_FILE)) return;
    try {
        _ylAttCfgDicBin =
            Config::ConfigProcessor::InitConfig<vo::MercAttCfgVo>(ConfigManager::CONFIG_BIN_PATH + ATT_FILE, false);
        _hasLoadAtt = true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("hero table ") + ATT_FILE + " not read: " + e.message());
        mMissingTables.emplace(ATT_FILE);
    }
}

// Looks in the cache first, then in the table. The result is null both for an unknown id and for
// an unreadable table, but only the unknown id is remembered.
std::shared_ptr<vo::MercInitCfgVo> YLStartManager::getMercInitCfgVo(int32_t id) {
    if (!_hasLoadInit || !_ylcsCfgDicNew) {
        // Rows cached from an earlier table must not answer for the one about to be read.
        mInitRows.clear();
        parseXMLInit();
    }
    // Leaving before the cache is touched keeps an unreadable table from being stored as a null
    // row for this id, which would hide the row once the table can be read.
    if (!_ylcsCfgDicNew) return nullptr;
    if (auto known = mInitRows.find(id); known != mInitRows.end()) return known->second;
    auto row = _ylcsCfgDicNew->GetItemAs<vo::MercInitCfgVo>(id);
    // Cached before the name is changed. The map and row share one record, so the new name shows
    // in both, and the replacement runs once per id until the cache is cleared.
    mInitRows.emplace(id, row);
    if (row && isMainRole(row->mainId)) {
        const std::string mark = PROTAGONIST_MARK;
        for (size_t at = row->name.find(mark); at != std::string::npos; at = row->name.find(mark, at)) {
            row->name.replace(at, mark.size(), Config::AccountInfo::nickName);
            // Steps past the inserted nickname. A nickname that itself contains the mark would
            // otherwise be found again and replaced without end.
            at += Config::AccountInfo::nickName.size();
        }
    }
    return row;
}

std::shared_ptr<vo::MercAttCfgVo> YLStartManager::getAttCfgByMercId(int32_t id) {
    if (!_hasLoadAtt) parseXMLAtt();
    return _ylAttCfgDicBin ? _ylAttCfgDicBin->GetItemAs<vo::MercAttCfgVo>(id) : nullptr;
}

// ---- XML tables ----

std::string YLStartManager::expKey(int32_t star, int32_t lv) { return std::to_string(star) + "_" + std::to_string(lv); }

void YLStartManager::parseXMLExp() {
    if (_hasLoadExp || missing(EXP_FILE)) return;
    // Rows are gathered in a local map, so an error halfway through leaves the member as it was.
    decltype(_ylExpCfgDic) rows;
    _hasLoadExp = readRows(EXP_FILE, mMissingTables, [&](const pugi::xml_node& row) {
        auto record = recordOfRow<vo::MercExpCfgVo>(row);
        record->star = intOf(row, "id");
        // The separator keeps keys apart: star 1 at level 11 gives "1_11" and star 11 at level 1
        // gives "11_1", where plain joining would give "111" for both. A repeated key keeps the
        // later row.
        rows[expKey(record->star, record->lv)] = record;
    });
    if (_hasLoadExp) _ylExpCfgDic = std::move(rows);
}

void YLStartManager::parseXMLSkill() {
    if (_hasLoadSkill || missing(SKILL_FILE)) return;
    decltype(_ylSkillDic) rows;
    _hasLoadSkill = readRows(SKILL_FILE, mMissingTables, [&](const pugi::xml_node& row) {
        auto record = recordOfRow<vo::MercSkillCfgVo>(row);
        record->mercCfgId = intOf(row, "id");
        record->skill_lead = intOf(row, "skillLead");
        record->skill_aoyi = intOf(row, "skillAoyi");
        // Columns are numbered from 1 and the array from 0, so openLv1 and skillId1 fill skill[0].
        for (int n = 1; n <= vo::MercSkillCfgVo::SLOTS; ++n) {
            auto& slot = record->skill[n - 1];
            slot.openLv = row.attribute(("openLv" + std::to_string(n)).c_str()).value();
            slot.skillId = row.attribute(("skillId" + std::to_string(n)).c_str()).value();
        }
        rows[record->mercCfgId] = record;
    });
    if (_hasLoadSkill) _ylSkillDic = std::move(rows);
}

void YLStartManager::parseXMLTupo() {
    if (_hasLoadTupo || missing(TUPO_FILE)) return;
    decltype(_ylTpCfgDic) rows;
    _hasLoadTupo = readRows(TUPO_FILE, mMissingTables, [&](const pugi::xml_node& row) {
        auto record = recordOfRow<vo::MercTuPoCfgVo>(row);
        record->star = intOf(row, "id");
        rows[record->star] = record;
    });
    if (_hasLoadTupo) _ylTpCfgDic = std::move(rows);
}

void YLStartManager::parseXMLZH() {
    if (_hasLoadZH || missing(ZH_FILE)) return;
    decltype(_ylZhCfgDic) rows;
    _hasLoadZH = readRows(ZH_FILE, mMissingTables, [&](const pugi::xml_node& row) {
        auto record = recordOfRow<vo::MercZhaoHuanCfgVo>(row);
        record->type = intOf(row, "id");
        // Set after the generic fill, so the count starts at 0 whatever the row holds.
        record->restimes = 0;
        rows[record->type] = record;
    });
    if (_hasLoadZH) _ylZhCfgDic = std::move(rows);
}

void YLStartManager::parseXMLCombo() {
    if (_hasLoadCombo || missing(COMBO_FILE)) return;
    // Keyed by row id so that the list built below comes out in ascending id, whatever the order
    // in the file. The bond queries rely on that order to choose between equal rows.
    std::map<int32_t, std::shared_ptr<vo::MercComboVo>> rows;
    _hasLoadCombo = readRows(COMBO_FILE, mMissingTables, [&](const pugi::xml_node& row) {
        auto record = recordOfRow<vo::MercComboVo>(row);
        // A column that reads as 0 adds no member, so role_arr holds just the families the bond
        // names and never a 0.
        for (const char* member : {"id1", "id2", "id3", "id4", "id5"})
            if (int32_t family = intOf(row, member)) record->role_arr.push_back(family);
        rows[record->id] = record;
    });
    if (!_hasLoadCombo) return;
    _ylComboCfgDic.clear();
    _ylComboCfgDic.reserve(rows.size());
    for (auto& [id, record] : rows) _ylComboCfgDic.push_back(std::move(record));
}

void YLStartManager::parseXMLZhuanZhi() {
    if (_hasLoadZhuanZhi || missing(ZHUANZHI_FILE)) return;
    ZhuanzhiDic rows;
    _hasLoadZhuanZhi = readRows(ZHUANZHI_FILE, mMissingTables, [&](const pugi::xml_node& row) {
        auto record = recordOfRow<MercZhuanzhiVo>(row);
        for (int n = 1; n <= MercZhuanzhiVo::VOCATIONS; ++n)
            record->gvocations[n - 1] = intOf(row, ("gvocation" + std::to_string(n)).c_str());
        rows[record->id] = record;
    });
    if (_hasLoadZhuanZhi) _ylZhuanzhi = std::move(rows);
}

std::shared_ptr<vo::MercExpCfgVo> YLStartManager::getExpCfgByMercIdAndLv(int32_t star, int32_t lv) {
    parseXMLExp();
    return findIn(_ylExpCfgDic, expKey(star, lv));
}

std::shared_ptr<vo::MercTuPoCfgVo> YLStartManager::getTpVoByStar(int32_t star) {
    parseXMLTupo();
    return findIn(_ylTpCfgDic, star);
}

// Follows ascending star. Rows with a tpId below 1 are left out, and an id used by several stars
// appears once for each.
std::vector<int32_t> YLStartManager::getAllTpId() {
    parseXMLTupo();
    std::vector<int32_t> ids;
    for (const auto& [star, row] : _ylTpCfgDic)
        if (row->tpId >= 1) ids.push_back(row->tpId);
    return ids;
}

std::shared_ptr<vo::MercZhaoHuanCfgVo> YLStartManager::getZhVo(int32_t type) {
    parseXMLZH();
    return findIn(_ylZhCfgDic, type);
}

std::vector<std::shared_ptr<vo::MercZhaoHuanCfgVo>> YLStartManager::getZhVoArray(bool free) {
    parseXMLZH();
    std::vector<std::shared_ptr<vo::MercZhaoHuanCfgVo>> kinds;
    // With free true this keeps the rows whose freeStartTime is above 0, with free false the
    // others, so the two calls together cover the whole table.
    for (const auto& [type, row] : _ylZhCfgDic)
        if ((row->freeStartTime > 0) == free) kinds.push_back(row);
    return kinds;
}

// Gives a reference to the member, which is an empty map when the table could not be read.
const YLStartManager::ZhuanzhiDic& YLStartManager::getZhuanZhiVo() {
    parseXMLZhuanZhi();
    return _ylZhuanzhi;
}

std::shared_ptr<vo::MercSkillCfgVo> YLStartManager::getSkillVoByMercId(int32_t id) {
    parseXMLSkill();
    return findIn(_ylSkillDic, id);
}

const YLStartManager::ComboList& YLStartManager::getComboCfg() {
    parseXMLCombo();
    return _ylComboCfgDic;
}

// ---- plain accessors ----

YLStartManager::BaseRecord YLStartManager::getBaseInfoByMercId(MercId id) const { return findIn(_baseMercDic, id); }

YLStartManager::ExRecord YLStartManager::getExInfoByMercId(MercId id) const { return findIn(_exMercDic, id); }

// The count is stored before the event goes out, so a listener that calls new_mun() sees the new
// value. The event is sent on every call, even for an unchanged count.
void YLStartManager::setNew_mun(int32_t count) {
    _new_num = count;
    ::common::Events::GameDispatcher::sendNotify(
        ::common::Events::MGEvents::EVENT_FLAG_UPDATE,
        runtime::Value::object({{"type", runtime::Value(FLAG_TYPE)}, {"open", runtime::Value(count >= 1)}}));
}

void YLStartManager::zhuanZhi(MercId id, int32_t cfgId) {
    // Only the id changes here; the new definition is found by the next getMercInitCfgVo() call,
    // so no cache needs clearing.
    if (auto merc = getBaseInfoByMercId(id)) merc->mercCfgId = cfgId;
    ::common::Events::GameDispatcher::sendNotify(controller::YLCommonEvent::MERC_SHOW_ZHUANZHI_EFFECT);
}

// The list must not be null. With 19900 heroes waiting, a list of 100 reaches exactly 20000 and is
// kept, while one of 101 is dropped whole and leaves the count unchanged.
void YLStartManager::keepPendingBase(std::shared_ptr<Socket::yinglingCmd::SCMD1500> list) {
    const size_t heroes = list->a_mercList.size();
    if (mPendingHeroes + heroes > MAX_PENDING_HEROES) {
        SLOG::ERROR("hero list of " + std::to_string(heroes) + " heroes dropped: too many wait for the stats list");
        return;
    }
    mPendingHeroes += heroes;
    mPendingBase.push_back(std::move(list));
}

// Hands the lists over in the order they came and leaves the store empty, so a second call returns
// nothing.
std::vector<std::shared_ptr<Socket::yinglingCmd::SCMD1500>> YLStartManager::takePendingBase() {
    mPendingHeroes = 0;
    return std::exchange(mPendingBase, {});
}

// The table itself must be read again, because the mark in the loaded names has already been
// replaced. Records handed out earlier keep the old name.
void YLStartManager::nameChange() {
    _ylcsCfgDicNew.reset();
    _hasLoadInit = false;
    mInitRows.clear();
}

}  // namespace Module::YingLingNew::Start::model
