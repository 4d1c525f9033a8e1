/*
 * Answers every village query by joining two sets of data: static tables read from XML and the
 * live building and expedition records the server sends. The static lookups go through pashXml,
 * which reads the tables on the first call and does nothing afterwards, so no separate setup call
 * is needed. Live records enter through setBuildInfo, deleteBuildInfo and setDunInfo; the first
 * two also recompute the active combos and the third the list of crew in use, so these derived
 * lists follow each message. A live building holds only a config id, and its level, type, land and
 * prosperity are looked up in the build table at each query. Finish times are compared with the
 * server clock in seconds, while dunShow takes milliseconds.
 */
#include "features/village/Module/village/manager/VillageMgr.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <set>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "features/village/Module/village/vo/VillageDunMonCfg.h"
#include "features/village/Module/village/vo/VillageDunRoleCfg.h"
#include "features/village/Module/village/vo/VillageToolCfg.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "net/Socket/villageCmd/SCMD5021.h"
#include "net/Socket/villageCmd/SCMD5021Info.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Value.h"

namespace Module::village::manager {

using GameBase::SoundMgr::XMLParser;
using Socket::villageCmd::SCMD5000Info;
using Socket::villageCmd::SCMD5020Info;
using vo::VillageBuildCdCfg;
using vo::VillageBuildCfg;
using vo::VillageBuildComboInfo;
using vo::VillageBuildComboVo;
using vo::VillageComboBuild;

namespace {

// An absent field and a field holding 0 read the same, so a building without d_state counts as not
// standing and one without c_pos as being at position 0.
template <class T>
int32_t val(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}

// The text goes through runtime::Value, the same conversion listAttr applies to its parts, so
// single numbers and lists follow one rule.
int32_t intAttr(const pugi::xml_node& row, const char* name) {
    return runtime::Value(std::string(row.attribute(name).as_string())).toInt();
}

// Turns "[101,2,103,1]" into 101, 2, 103, 1. Brackets are dropped wherever they stand, so nested
// lists flatten into one. The result holds at least one element, because the text after the last
// comma is pushed before the loop ends.
std::vector<int32_t> listAttr(const pugi::xml_node& row, const char* name) {
    std::string text = row.attribute(name).as_string();
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '[' || c == ']'; }), text.end());
    std::vector<int32_t> out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // For the last part comma is npos, so the length is far too large and substr cuts it at
        // the end of the text.
        out.push_back(runtime::Value(text.substr(start, comma - start)).toInt());
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::vector<VillageBuildCdCfg> readCdTable(const char* file) {
    std::vector<VillageBuildCdCfg> out;
    auto doc = XMLParser::loadTable(file);
    for (const auto& row : doc->document_element().children("item"))
        out.push_back({intAttr(row, "id"), intAttr(row, "cost"), intAttr(row, "rate")});
    // speedCost takes the first row whose time covers the remaining minutes and uses the row
    // before it as the lower bound, which only works on rows in rising time order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return out;
}

// Half minutes and half diamonds go up, toward positive infinity.
int32_t roundHalfUp(double v) { return static_cast<int32_t>(std::floor(v + 0.5)); }

// Clears the target before parsing, so a table that throws leaves no rows of an earlier read. Rows
// are filed under their own id field rather than the dictionary's key, and values that are not a
// Record are skipped.
template <class Record, class Map>
void readDic(Map& target, const char* file) {
    target.clear();
    XMLParser::parseItemToDic(XMLParser::recordOf<Record>(), "id", file)
        ->forEach([&](const runtime::Value&, const runtime::Value& value) {
            if (auto row = value.as<Record>()) target[row->id] = row;
        });
}

// One table that cannot be read leaves that table empty; the others still load.
template <class F>
void guarded(const char* file, F&& read) {
    try {
        read();
    } catch (const runtime::Error& e) {
        GameBase::Log::controller::SLOG::ERROR(std::string("village table ") + file + " not read: " + e.message());
    }
}

}  // namespace

// The placeholder records for locked mines are made once and reused by appendNextOpenDunArr. Slots
// are counted from 1, hence the extra element; slot 0 stays null and must not be dereferenced.
VillageMgr::VillageMgr() {
    _scmd5000InfoTempArr.resize(NEXT_OPEN_RECORDS + 1);
    for (int32_t i = 1; i <= NEXT_OPEN_RECORDS; ++i) _scmd5000InfoTempArr[i] = std::make_shared<SCMD5000Info>();
}

VillageMgr::~VillageMgr() = default;

void VillageMgr::pashXml() {
    if (_hasInit) return;
    // Set before any reading, so a table that failed is not tried again on each later lookup; it
    // stays as the failure left it.
    _hasInit = true;
    guarded(DUN_FILE, [this] {
        auto doc = XMLParser::loadTable(DUN_FILE);
        for (const auto& row : doc->document_element().children("item")) {
            auto cfg = std::make_shared<vo::VillageDunCfg>();
            cfg->id = intAttr(row, "id");
            cfg->name = row.attribute("name").as_string();
            cfg->totStep = intAttr(row, "totStep");
            cfg->wood = intAttr(row, "wood");
            cfg->icon = intAttr(row, "icon");
            cfg->items = listAttr(row, "items");
            cfg->quality = intAttr(row, "quality");
            _cfgDic[cfg->id] = cfg;
        }
    });
    guarded(CD_FILE, [this] { _cdArr = readCdTable(CD_FILE); });
    guarded(DUN_CD_FILE, [this] { _dunCdArr = readCdTable(DUN_CD_FILE); });
    guarded(COMBO_FILE, [this] {
        _comboDic.clear();
        auto doc = XMLParser::loadTable(COMBO_FILE);
        for (const auto& row : doc->document_element().children("item")) {
            auto combo = std::make_shared<VillageBuildComboVo>();
            combo->id = intAttr(row, "id");
            combo->lv = intAttr(row, "lv");
            // The flat list is read as consecutive pairs: "[101,2,103,1]" becomes the two members
            // (101, 2) and (103, 1).
            combo->builds = make_builds(listAttr(row, "builds"));
            combo->des = row.attribute("des").as_string();
            combo->title = row.attribute("title").as_string();
            combo->valDes = row.attribute("valDes").as_string();
            combo->quality = intAttr(row, "quality");
            _comboDic[combo->id].push_back(combo);
        }
        // Highest level first. getCurComboInfo and getComboByTypeLv both stop at the first row
        // that fits, and this order makes that row the strongest one reached.
        for (auto& [id, family] : _comboDic)
            std::stable_sort(family.begin(), family.end(), [](const auto& a, const auto& b) { return a->lv > b->lv; });
    });
    guarded(DUN_MON_FILE, [this] {
        _dunMonDic.clear();
        XMLParser::parseItem2DicArr(XMLParser::recordOf<vo::VillageDunMonCfg>(), "id", DUN_MON_FILE)
            ->forEach([this](const runtime::Value&, const runtime::Value& value) {
                // The parser groups rows that share an id into an array; an entry that is no array
                // is passed over.
                auto rows = value.getArray();
                if (!rows) return;
                for (const auto& item : *rows)
                    if (auto mon = item.as<vo::VillageDunMonCfg>()) _dunMonDic[mon->id].push_back(mon);
            });
    });
    guarded(ROLE_FILE, [this] { readDic<vo::VillageDunRoleCfg>(_dunRoleDic, ROLE_FILE); });
    guarded(BUILD_FILE, [this] { readDic<VillageBuildCfg>(_buildCfgDic, BUILD_FILE); });
    guarded(TOOL_FILE, [this] { readDic<vo::VillageToolCfg>(_toolCfgDic, TOOL_FILE); });
    // Sorted by level whatever the file order, so that entry lv - 1 is level lv.
    _buildCfgTypeArr.clear();
    // Built from _buildCfgDic, so it has to run after BUILD_FILE is read. Both containers share
    // the same row objects.
    for (const auto& [id, cfg] : _buildCfgDic) _buildCfgTypeArr[cfg->type].push_back(cfg);
    for (auto& [type, rows] : _buildCfgTypeArr)
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->level < b->level; });
}

// A trailing value without a partner is dropped: three values give one pair. Testing i + 1 against
// the size, rather than i against size - 1, keeps an empty list from wrapping the unsigned count.
std::vector<VillageComboBuild> VillageMgr::make_builds(const std::vector<int32_t>& arr) {
    std::vector<VillageComboBuild> out;
    for (size_t i = 0; i + 1 < arr.size(); i += 2) out.push_back({arr[i], arr[i + 1]});
    return out;
}

// Returns null for an id the build table does not hold. Callers that join live buildings with
// their rows rely on this to skip a building whose config is unknown.
VillageMgr::BuildCfgPtr VillageMgr::getBuildCfg(int32_t id) {
    pashXml();
    auto it = _buildCfgDic.find(id);
    return it == _buildCfgDic.end() ? nullptr : it->second;
}

const std::map<int32_t, std::vector<VillageMgr::BuildCfgPtr>>& VillageMgr::getBuildCfgTypeArr() {
    pashXml();
    return _buildCfgTypeArr;
}

std::vector<VillageMgr::ToolPtr> VillageMgr::getToolArr() {
    std::vector<ToolPtr> out;
    getToolArr(out);
    return out;
}

// Replaces what the caller's vector held but lets it keep its storage, which spares an allocation
// when the list is asked for repeatedly. Tools come in id order.
void VillageMgr::getToolArr(std::vector<ToolPtr>& out) {
    pashXml();
    out.clear();
    for (const auto& [id, tool] : _toolCfgDic) out.push_back(tool);
}

VillageMgr::ToolPtr VillageMgr::getToolById(int32_t id) {
    pashXml();
    auto it = _toolCfgDic.find(id);
    return it == _toolCfgDic.end() ? nullptr : it->second;
}

std::shared_ptr<vo::VillageDunCfg> VillageMgr::getDunCfg(int32_t id) {
    pashXml();
    auto it = _cfgDic.find(id);
    return it == _cfgDic.end() ? nullptr : it->second;
}

// Returns a reference, so an unknown id needs an object that outlives the call: the static empty
// vector.
const std::vector<VillageMgr::MonPtr>& VillageMgr::getMonArr(int32_t id) {
    static const std::vector<MonPtr> none;
    pashXml();
    auto it = _dunMonDic.find(id);
    return it == _dunMonDic.end() ? none : it->second;
}

VillageMgr::RolePtr VillageMgr::getDunRoleCfg(int32_t star) {
    pashXml();
    auto it = _dunRoleDic.find(star);
    return it == _dunRoleDic.end() ? nullptr : it->second;
}

// No value means that the star has no row, which differs from a speed of 0. A rank below 1 takes
// not_jy, a rank of 1 or more takes jy.
std::optional<int32_t> VillageMgr::getDunSpeed(int32_t star, int32_t rank) {
    auto row = getDunRoleCfg(star);
    if (!row) return std::nullopt;
    return rank < 1 ? row->not_jy : row->jy;
}

// The result points into a static table, so it stays valid for the whole run and is not owned by
// the caller. A type outside 3 to 14 gives null.
const VillageMgr::DunAwardKind* VillageMgr::dunAwardKind(int32_t type) {
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr DunAwardKind kinds[] = {
        {3, "Assets/GoodsIcon/45.png", 297, "", WHITE},
        {4, "Assets/GoodsIcon/44.png", 296, "", WHITE},
        {5, "Assets/GoodsIcon/43.png", 298, "", WHITE},
        {6, "Assets/GoodsIcon/52.png", 299, "", WHITE},
        {7, "Assets/GoodsIcon/55.png", 0, "天赋", WHITE},
        {8, "Assets/GoodsIcon/55.png", 0, "精灵积分", WHITE},
        {9, "Assets/GoodsIcon/55.png", 0, "公会战积分", WHITE},
        {10, "Assets/GoodsIcon/55.png", 0, "徽章积分", WHITE},
        {11, "Assets/GoodsIcon/55.png", 0, "召唤积分", WHITE},
        {12, "Assets/GoodsIcon/241.png", 0, "团队经验", WHITE},
        {13, "Assets/GoodsIcon/243.png", 0, "上阵英灵经验", WHITE},
        {14, "Assets/GoodsIcon/42.png", 0, "木材", 0x00FF00},
    };
    for (const auto& kind : kinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

// ---- wood tools

std::string VillageMgr::toolHours(int32_t minutes) {
    // Whole hours carry no decimal: 120 minutes show 2h. A value that only rounds to a whole hour
    // keeps it: 59 minutes show 1.0h.
    if (minutes % 60 == 0) return std::to_string(minutes / 60) + "h";
    // Tenths of an hour, rounded half away from zero: 100 minutes show 1.7.
    const long tenths = std::lround(minutes / 6.0);
    // The sign is split off because the whole part can be 0 and would lose it: -30 minutes give -5
    // tenths, whole 0, and show -0.5h.
    const long whole = std::labs(tenths) / 10;
    const std::string sign = tenths < 0 ? "-" : "";
    return sign + std::to_string(whole) + "." + std::to_string(std::labs(tenths) % 10) + "h";
}

// True only while the bonus in force has time left and the new tool of type 2 has a strictly
// higher rate; an equal rate or an expired bonus does not ask. _tool_add_time must be on the same
// seconds clock as nowSec.
bool VillageMgr::toolAsksFirst(const vo::VillageToolCfg& tool, double nowSec) const {
    return tool.type == 2 && tool.rate > _tool_add_rate && _tool_add_time > nowSec;
}

bool VillageMgr::toolNeedsSale(const vo::VillageToolCfg& tool, int32_t owned, bool tick) {
    return owned == 0 && tick && tool.canBuy == 1;
}

// Unlike toolNeedsSale this ignores the number owned: the flag is 1 even while tools are still in
// stock.
int32_t VillageMgr::toolAutoFlag(const vo::VillageToolCfg& tool, bool tick) { return tick && tool.canBuy == 1 ? 1 : 0; }

// ---- buildings

VillageMgr::BuildCfgPtr VillageMgr::cfgOf(const SCMD5020Info& build) { return getBuildCfg(val(build.b_cfg)); }

// An unknown config reads as level 0, so it fails any combo row that asks for level 1 or more.
int32_t VillageMgr::levelOf(const SCMD5020Info& build) {
    auto cfg = cfgOf(build);
    return cfg ? cfg->level : 0;
}

// Tells a building that is up from one still being built for the first time it counts. Land,
// prosperity, combos and the main building use this test; getBuildNumByType does not.
static bool standing(const SCMD5020Info& build) { return val(build.d_state) >= 1; }

// Merges by building id: a listed building replaces its stored record and an unlisted one stays,
// so removal needs deleteBuildInfo. The record object itself is swapped, so a pointer held from
// before no longer follows the building. Combos are recomputed after the whole list is in, since
// each depends on two buildings and their positions.
void VillageMgr::setBuildInfo(const Socket::villageCmd::SCMD5020& scmd) {
    for (const auto& info : scmd.a_list)
        if (info) _buildDic[info->a_id] = info;
    _curCombos = getCurComboInfo();
}

// Ids that are not stored are ignored. Combos are worked out again because a removed building may
// have been half of one.
void VillageMgr::deleteBuildInfo(const Socket::villageCmd::SCMD5021& scmd) {
    for (const auto& info : scmd.a_list)
        if (info) _buildDic.erase(info->a_id);
    _curCombos = getCurComboInfo();
}

std::vector<VillageMgr::BuildPtr> VillageMgr::getBuildings() const {
    std::vector<BuildPtr> out;
    for (const auto& [id, build] : _buildDic) out.push_back(build);
    return out;
}

VillageMgr::BuildPtr VillageMgr::getBuilding(int32_t id) const {
    auto it = _buildDic.find(id);
    return it == _buildDic.end() ? nullptr : it->second;
}

// A linear scan in id order, so if two records name the same position the one with the lower id is
// returned.
VillageMgr::BuildPtr VillageMgr::getBuildingByPos(int32_t pos) const {
    for (const auto& [id, build] : _buildDic)
        if (val(build->c_pos) == pos) return build;
    return nullptr;
}

std::vector<VillageMgr::BuildPtr> VillageMgr::getNewBuildings() const {
    std::vector<BuildPtr> out;
    for (const auto& [id, build] : _buildDic)
        if (val(build->e_new) >= 1) out.push_back(build);
    return out;
}

// Counts buildings whatever their state, including those not yet standing, unlike the sums in
// getPros and getLand.
int32_t VillageMgr::getBuildNumByType(int32_t type) {
    int32_t n = 0;
    for (const auto& [id, build] : _buildDic) {
        auto cfg = cfgOf(*build);
        if (cfg && cfg->type == type) ++n;
    }
    return n;
}

std::vector<VillageMgr::BuildCfgPtr> VillageMgr::getFirstBuilds() {
    pashXml();
    std::vector<BuildCfgPtr> out;
    for (const auto& [id, cfg] : _buildCfgDic)
        if (cfg->level == 1) out.push_back(cfg);
    return out;
}

// A type without a standing building has no key at all, so callers must check for the key before
// using at().
std::map<int32_t, std::vector<VillageMgr::BuildPtr>> VillageMgr::getBuildingTypeArray() {
    std::map<int32_t, std::vector<BuildPtr>> out;
    for (const auto& [id, build] : _buildDic) {
        if (!standing(*build)) continue;
        if (auto cfg = cfgOf(*build)) out[cfg->type].push_back(build);
    }
    return out;
}

// Judged by the finish time and not by d_state, so a building leaves the count the moment the
// server clock reaches that time, before any new record arrives.
int32_t VillageMgr::getInBuildMun() const {
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec();
    int32_t n = 0;
    for (const auto& [id, build] : _buildDic)
        if (build->g_finish_time > 0 && build->g_finish_time > now) ++n;
    return n;
}

int32_t VillageMgr::getPros() {
    int32_t sum = 0;
    for (const auto& [id, build] : _buildDic) {
        if (!standing(*build)) continue;
        if (auto cfg = cfgOf(*build)) sum += cfg->pros;
    }
    return sum;
}

// Starts from the free land set in the system values and adds the land of each standing building's
// row; a building not yet standing changes nothing.
int32_t VillageMgr::getLand() {
    int32_t land = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_FREE_LAND).toInt();
    for (const auto& [id, build] : _buildDic) {
        if (!standing(*build)) continue;
        if (auto cfg = cfgOf(*build)) land += cfg->land;
    }
    return land;
}

// Null until a building of MAIN_TYPE stands. getMainLv then gives 0, and getNextOpenMainCfg starts
// from row 1.
VillageMgr::BuildCfgPtr VillageMgr::getMainBuildCfg() {
    for (const auto& [id, build] : _buildDic) {
        if (!standing(*build)) continue;
        auto cfg = cfgOf(*build);
        if (cfg && cfg->type == MAIN_TYPE) return cfg;
    }
    return nullptr;
}

int32_t VillageMgr::getMainLv() {
    auto cfg = getMainBuildCfg();
    return cfg ? cfg->level : 0;
}

// ---- combos

bool VillageMgr::is_near(const SCMD5020Info& build, const SCMD5020Info& build2) {
    const int32_t p = val(build.c_pos);
    const int32_t q = val(build2.c_pos);
    // Positions run row by row over three columns, so the cell directly above or below is exactly
    // 3 away.
    if (q == p + 3 || q == p - 3) return true;
    // With positions counted from 1, the remainder is 1 in the left column, 2 in the middle and 0
    // in the right. It keeps a row's end from touching the next row's start: 3 and 4 differ by 1
    // but are not near, while 5 is near 2, 4, 6 and 8.
    const int32_t c = p % 3;
    if (c != 0 && q == p + 1) return true;  // not the right column
    if (c != 1 && q == p - 1) return true;  // not the left column
    return false;
}

// The given building comes first in each pair, and getCurComboInfo depends on that order to match
// each side with its own member. Equal positions are not near, so a building does not pair with
// itself.
std::vector<VillageMgr::Pair> VillageMgr::do_find_near2(const BuildPtr& build, const std::vector<BuildPtr>& arr1) {
    std::vector<Pair> out;
    for (const auto& other : arr1)
        if (is_near(*build, *other)) out.emplace_back(build, other);
    return out;
}

// Each building of the first list is tried against the whole second list. When both lists hold the
// same type, a neighbouring couple appears twice, once in each order.
std::vector<VillageMgr::Pair> VillageMgr::find_near2(const std::vector<BuildPtr>& arr1,
                                                     const std::vector<BuildPtr>& arr2) {
    std::vector<Pair> out;
    for (const auto& build : arr1) {
        auto pairs = do_find_near2(build, arr2);
        out.insert(out.end(), pairs.begin(), pairs.end());
    }
    return out;
}

std::vector<VillageMgr::Pair> VillageMgr::getTarCombo(const ComboFamily& comboArr,
                                                      const std::map<int32_t, std::vector<BuildPtr>>& byType) {
    const auto& members = comboArr.front()->builds;
    // Three-member combos never come into force: no pairs are searched for them.
    if (members.size() != 2) return {};
    // The front row's types stand for the whole family. at() throws on a missing type, so the
    // caller must first make sure that both are present, as getCurComboInfo does.
    return find_near2(byType.at(members[0].type), byType.at(members[1].type));
}

std::vector<VillageMgr::ComboInfoPtr> VillageMgr::getCurComboInfo() {
    pashXml();
    const auto byType = getBuildingTypeArray();
    std::vector<ComboInfoPtr> out;
    for (const auto& [id, family] : _comboDic) {
        if (family.empty()) continue;
        const auto& first = *family.front();
        const bool allPresent = std::all_of(first.builds.begin(), first.builds.end(), [&](const VillageComboBuild& m) {
            auto it = byType.find(m.type);
            return it != byType.end() && !it->second.empty();
        });
        // all_of is true for an empty list, so a family without members has to be excluded
        // separately.
        if (!allPresent || first.builds.empty()) continue;
        for (const auto& [b1, b2] : getTarCombo(family, byType)) {
            const int32_t lv1 = levelOf(*b1);
            const int32_t lv2 = levelOf(*b2);
            // Rows run from the highest level down and the loop stops at the first one both
            // buildings satisfy, so a pair yields at most one row per family. With rows asking for
            // 3/3, 2/2 and 1/1, buildings of level 2 and 3 get the 2/2 row.
            for (const auto& row : family) {
                // The member count was checked on the family's front row only; a shorter row here
                // would be indexed past its end.
                if (row->builds.size() < 2) continue;
                if (row->builds[0].lv <= lv1 && row->builds[1].lv <= lv2) {
                    auto info = std::make_shared<VillageBuildComboInfo>();
                    info->combo_id = row->id;
                    info->comboCfg = row;
                    info->pos_1 = val(b1->c_pos);
                    info->pos_2 = val(b2->c_pos);
                    out.push_back(std::move(info));
                    break;
                }
            }
        }
    }
    return out;
}

std::vector<VillageMgr::ComboFamily> VillageMgr::getComboArrArr() {
    pashXml();
    std::vector<ComboFamily> out;
    for (const auto& [id, family] : _comboDic) out.push_back(family);
    return out;
}

// Points into the stored table, so the caller must not free it; null for an unknown id.
const VillageMgr::ComboFamily* VillageMgr::getComboArrByID(int32_t id) {
    pashXml();
    auto it = _comboDic.find(id);
    return it == _comboDic.end() ? nullptr : &it->second;
}

// Looks only at the member of the given type; the partner's level plays no part. It needs the
// family sorted highest first: with rows asking for 3, 2 and 1, level 2 returns the second row.
// Null when lv is below every row.
VillageMgr::ComboPtr VillageMgr::getComboByTypeLv(const ComboFamily& comboArr, int32_t type, int32_t lv) {
    for (const auto& row : comboArr)
        for (const auto& m : row->builds)
            if (m.type == type && m.lv <= lv) return row;
    return nullptr;
}

// Only the type is taken from the config row; the level is the lv argument, so a level other than
// the row's own can be asked about. It lists combos the building could join, without checking that
// a partner exists or stands next to it.
std::vector<VillageMgr::ComboPtr> VillageMgr::getComboCanUse(int32_t cfg, int32_t lv) {
    pashXml();
    std::vector<ComboPtr> out;
    auto row = getBuildCfg(cfg);
    if (!row) return out;
    for (const auto& [id, family] : _comboDic) {
        if (family.empty()) continue;
        const auto& first = family.front()->builds;
        if (std::none_of(first.begin(), first.end(), [&](const VillageComboBuild& m) { return m.type == row->type; }))
            continue;
        if (auto taken = getComboByTypeLv(family, row->type, lv)) out.push_back(taken);
    }
    return out;
}

// One entry per neighbouring pair, so the same combo row can occur more than once.
std::vector<VillageMgr::ComboPtr> VillageMgr::getCurComboArr() const {
    std::vector<ComboPtr> out;
    for (const auto& info : _curCombos) out.push_back(info->comboCfg);
    return out;
}

// When several pairs hold this combo, the row of the first pair found is returned, which need not
// be the highest.
VillageMgr::ComboPtr VillageMgr::getCurComboInfoByID(int32_t id) const {
    for (const auto& info : _curCombos)
        if (info->comboCfg->id == id) return info->comboCfg;
    return nullptr;
}

// Members are joined by a plus sign: buildings named A and B at levels 2 and 1 read "ALv.2+BLv.1".
// The name is taken at index lv - 1 of the type's rows, which relies on the level sort in pashXml.
std::string VillageMgr::getComboDes(const VillageBuildComboVo& combo) {
    pashXml();
    std::string text;
    for (size_t i = 0; i < combo.builds.size(); ++i) {
        const auto& m = combo.builds[i];
        if (i > 0) text += "+";
        auto it = _buildCfgTypeArr.find(m.type);
        // A member naming a missing type or level reads without a name.
        if (it != _buildCfgTypeArr.end() && m.lv >= 1 && size_t(m.lv) <= it->second.size())
            text += it->second[m.lv - 1]->name;
        text += "Lv." + std::to_string(m.lv);
    }
    return text;
}

// ---- speed-up prices

int32_t VillageMgr::speedCost(const std::vector<VillageBuildCdCfg>& table, int32_t end_time) {
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec();
    // The remaining time is rounded to whole minutes before a row is chosen: 90 seconds left count
    // as 2 minutes. A time already past gives zero or a negative number.
    const int32_t m = roundHalfUp((end_time - now) / 60.0);
    int32_t previous = 0;
    for (const auto& row : table) {
        if (row.time >= m) {
            // The row's cost is its base, and its rate applies only to minutes beyond the previous
            // row's time. With rows of time 10, cost 0, rate 2 and time 60, cost 20, rate 1, 25
            // minutes fall in the second row: 20 + (25 - 10) * 1 = 35.
            const double cost = row.cost + (double(m) - previous) * row.rate;
            // A finished construction costs nothing, not a negative price.
            return std::max(0, roundHalfUp(cost));
        }
        previous = row.time;
    }
    return 0;
}

int32_t VillageMgr::calSpeedCost(int32_t end_time) {
    pashXml();
    return speedCost(_cdArr, end_time);
}

int32_t VillageMgr::calDunSpeedCost(int32_t end_time) {
    pashXml();
    return speedCost(_dunCdArr, end_time);
}

// ---- expeditions

void VillageMgr::setDunInfo(const Socket::villageCmd::SCMD5000& scmd) {
    for (const auto& info : scmd.a_dun_list) {
        if (!info) continue;
        const int32_t id = val(info->a_id);
        auto it = _dunDic.find(id);
        if (it == _dunDic.end()) {
            // A mine seen for the first time keeps the message's own record, which later messages
            // then update in place.
            _dunDic[id] = info;
            continue;
        }
        // Screens hold the stored record: it keeps its identity.
        auto& kept = *it->second;
        // Copied field by field, so a field added to the record and used by screens must be added
        // here too, or it would keep its first value.
        kept.a_id = info->a_id;
        kept.b_start_time = info->b_start_time;
        kept.c_end_time = info->c_end_time;
        kept.d_process = info->d_process;
        kept.e_roles = info->e_roles;
        kept.f_award_num = info->f_award_num;
    }
    // Runs after all mines are updated, because a hero may leave one crew and join another in the
    // same message.
    updateUseRoles();
}

// Rebuilt from nothing each time, so heroes taken off a crew drop out without being tracked.
void VillageMgr::updateUseRoles() {
    _useRoles.clear();
    for (const auto& [id, dun] : _dunDic)
        for (const auto& role : dun->e_roles)
            if (role) _useRoles.push_back(val(role->a_id));
}

// Counts mines, not rewards. A mine also counts once its end time has passed on the server clock,
// even if the server has not yet reported the reward; an end time of 0 does not count.
int32_t VillageMgr::getDunAwardNum() const {
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec();
    int32_t n = 0;
    for (const auto& [id, dun] : _dunDic)
        if (dun->f_award_num > 0 || (dun->c_end_time > 0 && dun->c_end_time <= now)) ++n;
    return n;
}

VillageMgr::DunShow VillageMgr::dunShow(const SCMD5000Info& info, double nowMs) {
    // Must be tested first: in the placeholders from appendNextOpenDunArr, c_end_time holds a main
    // building level, which the checks below would take for a time.
    if (info.b_start_time == -1) return {DunState::Locked, 0};
    if (info.f_award_num >= 1) return {DunState::Award, 1};
    // Without an end time the progress comes from d_process as a percentage: 35 gives 0.35.
    if (info.c_end_time < 1) return {DunState::Paused, info.d_process / 100.0};
    // Multiplying by a double avoids the 32-bit overflow that seconds since the epoch times 1000
    // would cause.
    const double end = info.c_end_time * 1000.0;
    if (end >= nowMs) {
        const double start = info.b_start_time * 1000.0;
        // A run without length has nothing left to walk.
        if (end <= start) return {DunState::Running, 1};
        // The fraction of the run already elapsed: start 1000 s, end 1600 s and now 1150000 ms
        // give 150000 / 600000 = 0.25. A clock still before the start gives a negative fraction.
        return {DunState::Running, (nowMs - start) / (end - start)};
    }
    return {DunState::Settling, 1};
}

std::vector<VillageMgr::DunPtr> VillageMgr::getDunInfo() const {
    std::vector<DunPtr> out;
    getDunInfo(out);
    return out;
}

void VillageMgr::getDunInfo(std::vector<DunPtr>& out) const {
    out.clear();
    for (const auto& [id, dun] : _dunDic) out.push_back(dun);
}

int32_t VillageMgr::getCurMinerNum() const {
    size_t n = 0;
    for (const auto& [id, dun] : _dunDic) n += dun->e_roles.size();
    return static_cast<int32_t>(n);
}

VillageMgr::DunPtr VillageMgr::getDunInfoById(int32_t id) const {
    auto it = _dunDic.find(id);
    return it == _dunDic.end() ? nullptr : it->second;
}

// Empty when _curDun names no stored mine.
std::vector<int32_t> VillageMgr::getCurDunRoles() const {
    std::vector<int32_t> out;
    if (auto dun = getDunInfoById(_curDun))
        for (const auto& role : dun->e_roles)
            if (role) out.push_back(val(role->a_id));
    return out;
}

// Follows next_id from buildid to the first row whose value exceeds lastLand, passing over levels
// that open nothing new. If the next levels have values 3, 3 and 5 and lastLand is 3, the third is
// returned. A next_id of 0 ends the chain, and null means no further level opens a mine.
VillageMgr::BuildCfgPtr VillageMgr::findNextMainLv(int32_t buildid, int32_t lastLand) {
    // A next_id chain visiting more rows than the table holds loops: the walk ends
    // instead of running forever (counted, so the refreshes of every second keep no set).
    for (size_t visited = 0; buildid != 0;) {
        auto cfg = getBuildCfg(buildid);
        if (!cfg) return nullptr;
        if (++visited > _buildCfgDic.size()) {
            GameBase::Log::controller::SLOG::WARN("village: main building chain loops at row " +
                                                  std::to_string(buildid));
            return nullptr;
        }
        if (cfg->value > lastLand) return cfg;
        buildid = cfg->next_id;
    }
    return nullptr;
}

VillageMgr::BuildCfgPtr VillageMgr::getNextOpenMainCfg() {
    auto main = getMainBuildCfg();
    // Without a standing main building, row 1 is the next step whatever its value.
    if (!main) return getBuildCfg(1);
    return findNextMainLv(main->next_id, main->value);
}

std::vector<VillageMgr::DunPtr> VillageMgr::getNextOpenDunArr() {
    std::vector<DunPtr> out;
    appendNextOpenDunArr(out);
    return out;
}

// Adds to the vector without clearing it, so locked mines can follow the real ones. The appended
// records are shared and overwritten by the next call, so callers must not keep them as a
// snapshot.
void VillageMgr::appendNextOpenDunArr(std::vector<DunPtr>& out) {
    auto next = getNextOpenMainCfg();
    if (!next) {
        // Forgetting the last warning lets it be logged again if the same levels come back.
        _unlistedMinesSaid.reset();
        return;
    }
    auto main = getMainBuildCfg();
    // A row's value is the highest mine id it opens, so locked mines start one above the current
    // one. With a value of 3 now and 5 next, mines 4 and 5 are listed.
    const int32_t first = main ? main->value + 1 : 1;
    // Said once while the levels that cause it stay, not on every refresh.
    const std::pair<int64_t, int64_t> mines{first, next->value};
    if (next->value - first + 1 <= NEXT_OPEN_RECORDS) {
        _unlistedMinesSaid.reset();
    } else if (_unlistedMinesSaid != mines) {
        _unlistedMinesSaid = mines;
        GameBase::Log::controller::SLOG::WARN("village: main level " + std::to_string(next->level) +
                                              " opens more mines than can be listed; listing " +
                                              std::to_string(NEXT_OPEN_RECORDS));
    }
    int32_t slot = 1;
    // The 64-bit counter can step past the largest 32-bit value, so the loop still ends if
    // next->value is that large.
    for (int64_t id = first; id <= next->value && slot <= NEXT_OPEN_RECORDS; ++id) {
        auto& rec = *_scmd5000InfoTempArr[slot++];
        rec.a_id = Socket::Int16(static_cast<int32_t>(id));
        // Marks the record as locked for dunShow.
        rec.b_start_time = -1;
        // Here this field carries the main building level that opens the mine, not a time.
        rec.c_end_time = next->level;
        out.push_back(_scmd5000InfoTempArr[slot - 1]);
    }
}

// Drops the live records but leaves the static tables and _hasInit alone, so the files are not
// read again afterwards.
void VillageMgr::dispose() {
    _dunDic.clear();
    _buildDic.clear();
    _hasReqMine = false;
    _unlistedMinesSaid.reset();
}

}  // namespace Module::village::manager
