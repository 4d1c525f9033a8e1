/*
 * Reads the tables once, while the instance is being built, and then answers lookups from the maps
 * they filled. Construction parses roles and unlock rules first, then the system values and the
 * mask derived from them; after that afterCreate() hands out the mask before it tells listeners
 * the values are ready. The player's level, dungeon state and vocation lines are not kept, but
 * fetched when a question needs them.
 */
#include "core/GameBase/GameMain/Model/EntryMgr.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgrDungeonAsks.h"
#include "core/GameBase/GameMain/Model/EntryMgrUiAsks.h"
#include "core/GameBase/GameMain/vo/OpenCfg.h"
#include "core/GameBase/GameMain/vo/RoleIndexCfg.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Dictionary.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"

namespace GameBase::GameMain::Model {

using Log::controller::SLOG;
using runtime::Value;
using SoundMgr::XMLParser;

namespace {

pugi::xml_node rootOf(const pugi::xml_document& doc) { return doc.document_element(); }

}  // namespace

// A table that throws leaves no instance behind, so the next call reads again.
EntryMgr::EntryMgr() {
    parseXml();
    parseSysXml();
    _IsCfgInited = true;
}

// Runs once the instance is recorded: the announcement's listeners ask for values at once.
void EntryMgr::afterCreate() {
    common::Seams::Seam<EntryMgrUiAsks>::ask().setLoadMask(mLoadMask);
    common::Events::GameDispatcher::sendNotify(common::Events::MGEvents::EVENT_SYS_CFG_INITED);
}

// The flag is static and outlives the instance, so it is cleared by hand; the maps are members and
// go with the object.
void EntryMgr::endSingleton() { _IsCfgInited = false; }

void EntryMgr::parseXml() {
    SLOG::RE();
    _roleDic = XMLParser::parseItemToDic(XMLParser::recordOf<vo::RoleIndexCfg>(), "id", "main_role_index.xml");
    std::shared_ptr<pugi::xml_document> doc = XMLParser::loadTable("sys_open.xml");
    for (pugi::xml_node item : rootOf(*doc).children("item")) {
        auto rule = std::make_shared<vo::OpenCfg>();
        XMLParser::XMLList2Object(rule.get(), item);
        _dic[rule->id] = rule;
    }
    SLOG::PE("sys_open.xml");
}

void EntryMgr::parseSysXml() {
    if (_sysDic) return;
    SLOG::RE();
    std::shared_ptr<pugi::xml_document> doc = XMLParser::loadTable("sys.xml");
    // Filled aside and moved in whole at the end, so _sysDic is either unset or complete.
    std::map<int32_t, std::string> values;
    for (pugi::xml_node item : rootOf(*doc).children("item"))
        values[Value(std::string(item.attribute("id").value())).toInt()] = item.attribute("value").value();
    _sysDic = std::move(values);
    SLOG::PE("sys.xml");
    // Has to follow the assignment to _sysDic, because getSysValue() reads through it.
    mLoadMask = getSysValue(LOADMASK_KEY).toInt() > 0;
}

Value EntryMgr::getSysValue(int32_t id) const {
    if (!_sysDic) return Value(nullptr);
    auto it = _sysDic->find(id);
    return it == _sysDic->end() ? Value(nullptr) : Value(it->second);
}

// Brackets are dropped wherever they stand, then the text is cut at commas. "[5,,7]" becomes
// "5,,7" and gives 5, 0, 7. A row with empty text or "[]" still yields one piece, so the result is
// a single 0, not an empty list.
std::vector<int32_t> EntryMgr::getSysIdList(int32_t id) const {
    std::vector<int32_t> ids;
    const Value value = getSysValue(id);
    if (value.isNullish()) return ids;
    std::string text;
    for (char c : value.toString())
        if (c != '[' && c != ']') text += c;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        ids.push_back(runtime::toInt32(
            runtime::stringToNumber(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start))));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

std::shared_ptr<vo::OpenCfg> EntryMgr::getOpenVo(int32_t id) const {
    auto it = _dic.find(id);
    return it == _dic.end() ? nullptr : it->second;
}

bool EntryMgr::checkOpen(int32_t id) const {
    std::shared_ptr<vo::OpenCfg> rule = getOpenVo(id);
    if (!rule) return true;
    // Level goes first, so the dungeon records are not asked for a player below it. With lv 30 and
    // dun 0, level 29 is locked and level 30 open.
    if (Config::AccountInfo::level < rule->lv) return false;
    // A dungeon without a record counts as not reached.
    if (rule->dun != 0) return common::Seams::Seam<EntryMgrDungeonAsks>::ask().isDungeonOpen(rule->dun);
    return true;
}

bool EntryMgr::checkOpenAndShowTip(int32_t id) const {
    if (checkOpen(id)) return true;
    // The rule can be dereferenced unchecked: checkOpen() returns false only when one exists.
    common::Seams::Seam<EntryMgrUiAsks>::ask().showTip(
        "WarnTip", Value(getOpenVo(id)->enopen_des + Config::LanguageConfig::Get(LOCKED_TIP_TEXT)), true, -1, -1);
    return false;
}

int32_t EntryMgr::getSysIdByKey(int32_t key) {
    static const std::pair<int32_t, int32_t> keys[] = {
        {8, 1},     {10, 3},    {15, 3},    {32, 3},    {84, 4},    {85, 4},    {36, 5},    {57, 5},
        {68, 5},    {69, 5},    {48, 6},    {49, 6},    {130, 7},   {400, 7},   {1100, 7},  {80, 8},
        {81, 8},    {82, 8},    {83, 8},    {50, 9},    {51, 9},    {52, 9},    {65, 9},    {1900, 10},
        {1901, 10}, {1902, 10}, {1903, 10}, {21, 11},   {1130, 11}, {1131, 11}, {43, 12},   {9, 13},
        {46, 13},   {63, 13},   {319, 13},
    };
    // No feature in the table is 0, so 0 can only mean an unknown key: 32 gives 3, 33 gives 0.
    for (const auto& [k, feature] : keys)
        if (k == key) return feature;
    return 0;
}

std::shared_ptr<vo::RoleIndexCfg> EntryMgr::roleOf(int32_t id) const {
    return _roleDic ? _roleDic->get(Value(id)).as<vo::RoleIndexCfg>() : nullptr;
}

int32_t EntryMgr::get_role_index(int32_t id) const {
    if (auto own = roleOf(id)) return own->index;
    std::vector<VocationGroup> groups = common::Seams::Seam<EntryMgrHeroAsks>::ask().vocationGroups();
    auto line = std::find_if(groups.begin(), groups.end(), [id](const VocationGroup& g) {
        return std::find(g.gvocations.begin(), g.gvocations.end(), id) != g.gvocations.end();
    });
    if (line == groups.end()) return 0;
    size_t stage = static_cast<size_t>(std::find(line->gvocations.begin(), line->gvocations.end(), id) -
                                       line->gvocations.begin());
    auto first = std::find_if(groups.begin(), groups.end(), [](const VocationGroup& g) { return g.key == 1; });
    if (first == groups.end() || stage >= first->gvocations.size()) return 0;
    auto same = roleOf(first->gvocations[stage]);
    return same ? same->index : 0;
}

bool EntryMgr::isOpenInvite() const {
    Value v = getSysValue(INVITE_KEY);
    // Absence means open here, so it is tested before the conversion; a present 0 or 2 means
    // closed.
    if (v.isNull()) return true;
    return v.toInt() == 1;
}

}  // namespace GameBase::GameMain::Model
