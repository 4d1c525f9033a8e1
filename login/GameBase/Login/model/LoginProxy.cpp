/*
 * Turns raw server lists and notice JSON into the login's shared state. Each setter replaces its
 * whole collection first and sends its event last, so a listener that reads the proxy back sees
 * the new data. The role choices differ: they are loaded from their table on the first request and
 * announced by no event.
 */
#include "login/GameBase/Login/model/LoginProxy.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "login/GameBase/Login/model/SelectRoleCfg.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/GameDispatcher.h"

namespace GameBase::Login::model {

namespace {

const char* const kTextMembers[] = {"name", "ip", "status", "op_message", "new_tips", "payId"};
// serverRecord copies just the keys in these two lists, so a new server field must be added to one
// of them to reach a record.
const char* const kIntMembers[] = {"id", "port", "online_state", "open_time"};

}  // namespace

LoginProxy::LoginProxy() {
    // Reads texts 1121, 1122 and 1123 once, so the index in stateList equals the load state.
    for (int32_t i = 0; i < 3; ++i) stateList.push_back(Config::LanguageConfig::textOrNumber(FIRST_STATE_TEXT + i));
}

runtime::Value LoginProxy::serverRecord(const runtime::Value& raw) {
    runtime::Value record = runtime::Value::object();
    for (const char* name : kIntMembers) record.set(name, raw.get(name).toInt());
    for (const char* name : kTextMembers) record.set(name, raw.get(name).toString());
    return record;
}

void LoginProxy::setServerListConfig(const runtime::Value& list) {
    // Clearing comes before the type check: a value that is no array leaves the map empty, and the
    // event is still sent.
    serverList.clear();
    if (auto items = list.getArray()) {
        for (const runtime::Value& raw : *items) {
            if (!raw.isMap()) {
                runtime::trace("[LoginProxy] server list entry that is no object skipped");
                continue;
            }
            runtime::Value record = serverRecord(raw);
            // When two entries share an id, the later one replaces the earlier.
            serverList[record.get("id").toInt()] = record;
        }
    }
    common::Events::GameDispatcher::sendNotify(SERVER_LIST_CHANGE);
}

std::vector<runtime::Value> LoginProxy::getList() const {
    std::vector<runtime::Value> out;
    // The map is in ascending id order.
    for (auto it = serverList.rbegin(); it != serverList.rend(); ++it)
        if (!it->second.isNullish()) out.push_back(it->second);
    return out;
}

runtime::Value LoginProxy::newestServerVo() const {
    // getList runs from the highest id down, so its front is the newest: ids 3, 7, 5 come as 7, 5,
    // 3 and give 7.
    std::vector<runtime::Value> list = getList();
    return list.empty() ? runtime::Value::null() : list.front();
}

std::vector<runtime::Value> LoginProxy::getNewList() const {
    std::vector<runtime::Value> out;
    // Walks the map forwards, so these come in ascending id order, the reverse of getList.
    for (const auto& [id, record] : serverList)
        if (record.get("status").toString() == STATUS_NEW) out.push_back(record);
    return out;
}

runtime::Value LoginProxy::getServer(int32_t id) const {
    auto it = serverList.find(id);
    return it == serverList.end() ? runtime::Value::null() : it->second;
}

std::string LoginProxy::getState(int32_t state) const {
    // State 2 gives text 1123; state 3 or -1 falls outside the list and gives text 1124.
    if (state >= 0 && state < static_cast<int32_t>(stateList.size())) return stateList[static_cast<size_t>(state)];
    return Config::LanguageConfig::textOrNumber(OTHER_STATE_TEXT);
}

void LoginProxy::setEnterGameNotice(std::vector<runtime::Value> notices) {
    // A stable sort keeps notices with equal keys (and NaN keys) in their order.
    std::stable_sort(notices.begin(), notices.end(), [](const runtime::Value& a, const runtime::Value& b) {
        double ta = a.get("is_top").toNumber(), tb = b.get("is_top").toNumber();
        // A notice with is_top 1 and id 9 comes before one with is_top 0 and id 2; ids decide only
        // between equal is_top values.
        if (ta != tb) return ta > tb;
        return a.get("id").toNumber() < b.get("id").toNumber();
    });
    _enterGameNotice = std::move(notices);
    common::Events::GameDispatcher::sendNotify(ENTER_GAME_NOTICE_CHANGE);
}

bool LoginProxy::acceptNoticeText(const std::string& json) {
    runtime::Value parsed;
    try {
        parsed = runtime::JSON::parse(json);
    } catch (const runtime::Error& e) {
        GameBase::Log::controller::SLOG::ERROR(std::string("enter-game notices are not JSON: ") + e.what());
        // Returning before setEnterGameNotice keeps the earlier notices and sends no event.
        return false;
    }
    std::vector<runtime::Value> values;
    if (auto list = parsed.getArray())
        values.assign(list->begin(), list->end());
    else if (auto map = parsed.getMap())
        for (const auto& [key, value] : *map) values.push_back(value);
    else {
        GameBase::Log::controller::SLOG::ERROR("enter-game notices are neither a list nor an object");
        return false;
    }
    std::vector<runtime::Value> notices;
    for (const runtime::Value& v : values) {
        if (v.isMap())
            notices.push_back(v);
        else
            GameBase::Log::controller::SLOG::ERROR("an enter-game notice that is not an object is skipped");
    }
    // An empty JSON list also gets here: it clears the notices, sends the event and returns true.
    setEnterGameNotice(std::move(notices));
    return true;
}

std::vector<std::shared_ptr<SelectRoleCfg>> LoginProxy::getCreatRoleCfg() {
    // The flag, not the dictionary, decides whether to load, so a table that gave no rows is not
    // read again on each call.
    if (!_hasPashXml) pashXml();
    std::vector<std::shared_ptr<SelectRoleCfg>> out;
    if (_cfgDic)
        _cfgDic->forEach([&out](const runtime::Value&, const runtime::Value& v) {
            if (auto cfg = v.as<SelectRoleCfg>()) out.push_back(cfg);
        });
    return out;
}

void LoginProxy::pashXml() {
    using SoundMgr::XMLParser;
    _cfgDic = XMLParser::parseItemToDic(XMLParser::recordOf<SelectRoleCfg>(), "id", SELECT_ROLE_TABLE);
    // Set after the parse, so an exception from the parser leaves the flag false and the next
    // request tries again.
    _hasPashXml = true;
}

}  // namespace GameBase::Login::model
