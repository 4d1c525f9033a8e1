#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"

#include <charconv>
#include <pugixml.hpp>
#include <set>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/vo/YLCallActivityCfgVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/ParamEvent.h"

namespace Module::YingLingNew::CallActivity::model {

using GameBase::Log::controller::SLOG;

namespace {

// A whole decimal number or nothing ("12x", "" and out-of-range texts are not numbers).
std::optional<int32_t> readInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

int32_t intAttr(const pugi::xml_node& row, const char* name) {
    return readInt(row.attribute(name).as_string()).value_or(0);
}

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

YLCallActivityManager::YLCallActivityManager() { setup(); }
YLCallActivityManager::~YLCallActivityManager() = default;

void YLCallActivityManager::setup() {
    m_type2listDic.clear();
    m_type2myRankDic.clear();
    m_type2hasGetDic.clear();
}

void YLCallActivityManager::handler1306(const std::shared_ptr<Socket::rankCmd::SCMD1306>& message) {
    if (!message) return;
    const int32_t kind = message->a_type ? message->a_type->value : 0;
    std::vector<Node> list;
    list.reserve(LIST_SIZE + 1);
    for (const auto& node : message->c_rankList) list.push_back(node);
    // The server puts the player's own record after the top list.
    if (!list.empty()) {
        const auto& last = list.back();
        if (last && last->b_userId && last->b_userId->value == Config::AccountInfo::id) {
            m_type2myRankDic[kind] = last;
            list.pop_back();
        }
    }
    while (list.size() < LIST_SIZE) {
        auto placeholder = std::make_shared<Socket::rankCmd::SCMD1306Node>();
        placeholder->a_rank = Socket::Int16(static_cast<int16_t>(list.size() + 1));
        list.push_back(std::move(placeholder));
    }
    m_type2listDic[kind] = std::move(list);
    m_type2hasGetDic[kind] = message->hasGetReward();
    announce(EVENT_RANK_LIST_BACK, kind);
}

const std::vector<YLCallActivityManager::Node>* YLCallActivityManager::getListByType(int32_t type) const {
    auto it = m_type2listDic.find(type);
    return it == m_type2listDic.end() ? nullptr : &it->second;
}

YLCallActivityManager::Node YLCallActivityManager::getMyRankVoByType(int32_t type) const {
    auto it = m_type2myRankDic.find(type);
    return it == m_type2myRankDic.end() ? nullptr : it->second;
}

int32_t YLCallActivityManager::getMyRankByType(int32_t type) const {
    auto node = getMyRankVoByType(type);
    return node && node->a_rank ? node->a_rank->value : -1;
}

bool YLCallActivityManager::hasGetReward(int32_t type) const {
    auto it = m_type2hasGetDic.find(type);
    return it != m_type2hasGetDic.end() && it->second;
}

void YLCallActivityManager::setHasGetReward(int32_t type, bool taken) {
    m_type2hasGetDic[type] = taken;
    announce(EVENT_GET_REWARD_SUCC, type);
}

int32_t YLCallActivityManager::getRankTypeByKey(int32_t key) {
    switch (key) {
        case 351: return RANK_TYPE_PURPLE_CARDE;
        case 352: return RANK_TYPE_TIMES;
        case 353: return RANK_TYPE_STAR_NUMS;
        default: return -1;
    }
}

int32_t YLCallActivityManager::getAcitiveIDByKey(int32_t key) {
    switch (key) {
        case 351: return ACTIVITY_ID_PURPLE;
        case 352: return ACTIVITY_ID_TIMES;
        case 353: return ACTIVITY_ID_STAR_NUMS;
        default: return -1;
    }
}

int32_t YLCallActivityManager::getKeyByRankType(int32_t type) {
    switch (type) {
        case RANK_TYPE_PURPLE_CARDE: return 351;
        case RANK_TYPE_TIMES: return 352;
        case RANK_TYPE_STAR_NUMS: return 353;
        default: return -1;
    }
}

double YLCallActivityManager::getAcitivityEndTime() const {
    auto& registry = *Module::Welfare::module::WelfareManager::getInstance();
    const auto running = registry.activeIdList();
    for (int32_t id : {ACTIVITY_ID_PURPLE, ACTIVITY_ID_TIMES, ACTIVITY_ID_STAR_NUMS}) {
        if (std::find(running.begin(), running.end(), id) == running.end()) continue;
        auto notice = registry.getHDByType(id);
        return notice ? static_cast<double>(notice->endTime) : -1;
    }
    return -1;
}

void YLCallActivityManager::dispose() {
    m_type2listDic.clear();
    m_type2myRankDic.clear();
    m_type2hasGetDic.clear();
}

const std::vector<YLCallActivityManager::Row>* YLCallActivityManager::getCfgList(int32_t activityId) {
    if (!m_hasLoadCfg) parseXMLActivity();
    auto it = m_activeID2listDic.find(activityId);
    return it == m_activeID2listDic.end() || it->second.empty() ? nullptr : &it->second;
}

std::vector<YLCallActivityManager::Row> YLCallActivityManager::getCfgListByIdList(const std::vector<int32_t>& ids) {
    std::vector<Row> out;
    std::set<const vo::YLCallActivityCfgVo*> taken;
    for (int32_t id : ids) {
        const auto* rows = getCfgList(id);
        if (!rows) continue;
        for (const auto& row : *rows)
            if (taken.insert(row.get()).second) out.push_back(row);
    }
    return out;
}

void YLCallActivityManager::parseXMLActivity() {
    if (m_hasLoadCfg) return;
    SLOG::RE();
    m_activeID2listDic.clear();
    std::shared_ptr<pugi::xml_document> doc;
    try {
        doc = GameBase::SoundMgr::XMLParser::loadTable(FILE);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("table ") + FILE + " not read: " + e.message());
    }
    if (doc) {
        for (const auto& item : doc->document_element().children("item")) {
            auto row = std::make_shared<vo::YLCallActivityCfgVo>();
            row->id = intAttr(item, "id");
            row->type = intAttr(item, "type");
            row->upper_limit = intAttr(item, "upper_limit");
            row->lower_limit = intAttr(item, "lower_limit");
            row->condition = item.attribute("condition").as_string();
            row->set_gift_id(intAttr(item, "gift_id"));
            row->activity_id_list = split(item.attribute("activity_id_list").as_string(), ',');
            for (const auto& part : row->activity_id_list) {
                const int32_t activity = readInt(part).value_or(0);
                if (activity < 1) continue;
                m_activeID2listDic[activity].push_back(row);
            }
        }
    }
    SLOG::PE(FILE);
    m_hasLoadCfg = true;
}

void YLCallActivityManager::announce(const char* type, int32_t kind) {
    ::common::Events::ParamEvent event(type, runtime::Value(kind));
    dispatchEvent(event);
}

}  // namespace Module::YingLingNew::CallActivity::model
