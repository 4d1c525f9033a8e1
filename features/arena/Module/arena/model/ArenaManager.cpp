/*
 * Stores what the arena messages deliver and answers questions on ranks, cheers, closing time and
 * rewards from it. Handler 5100 keeps the base message itself, and later handlers write single
 * values into that same object, skipping the write while it is absent. The list handlers store
 * sorted lists of their own first and raise an event afterwards, so a listener finds the new state
 * in the getters. Person rows are shared between the ranking and a dictionary, which lets handler
 * 5106 change a listed row by key. The zone turns configured times of day into instants that can
 * be compared with the server time.
 */
#include "features/arena/Module/arena/model/ArenaManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <pugixml.hpp>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaEvent.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/arena/model/LocalZone.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5101.h"
#include "net/Socket/arena/SCMD5101Node.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "net/Socket/arena/SCMD5103.h"
#include "net/Socket/arena/SCMD5103Node.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"
#include "net/Socket/arena/SCMD5104.h"
#include "net/Socket/arena/SCMD5104Node.h"
#include "net/Socket/arena/SCMD5105.h"
#include "net/Socket/arena/SCMD5106.h"
#include "net/Socket/arena/SCMD5106Node.h"
#include "net/Socket/arena/SCMD5107.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/Module/sysTips/tips/TextTip2.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::arena::model {

using Config::LanguageConfig;
using GameBase::GameMain::Model::EntryMgr;
using GameBase::Log::controller::SLOG;
using GameBase::TimeMgr::TimeMgr;

namespace {

// The underscore keeps the two ids apart: player 1 on server 23 gives "1_23", player 12 on server
// 3 gives "12_3". Handlers 5102 and 5106 must build the key the same way, or the lookup misses.
std::string personKey(int32_t playerId, int32_t serverId) {
    return std::to_string(playerId) + "_" + std::to_string(serverId);
}

// pugixml hands back an empty string for a missing attribute, not null, so building the
// std::string is valid even for an incomplete row.
int32_t intAttr(const pugi::xml_node& row, const char* name) {
    return runtime::Value(std::string(row.attribute(name).as_string())).toInt();
}

void warn(int32_t text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       runtime::Value(LanguageConfig::Get(text)), true, -1, -1);
}

// Ascending by rank; equal ranks keep the order of the message. A null row or an unset rank counts
// as 0 and therefore comes first.
template <class List>
void sortByRank(List& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return (a ? val(a->a_rank) : 0) < (b ? val(b->a_rank) : 0); });
}

// A table that cannot be read stays empty: every lookup then finds nothing.
template <class F>
void readTable(const char* file, F&& read) {
    SLOG::RE();
    try {
        // The rows are only handles into the document, so doc has to live through the loop and the
        // callback must copy out what it keeps.
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(file);
        for (const auto& row : doc->document_element().children("item")) read(row);
    } catch (const std::exception& e) {
        SLOG::ERROR(std::string("arena table ") + file + " not read: " + e.what());
    }
    // Reached after a caught failure too, so the RE call above is still followed by its PE.
    SLOG::PE(file);
}

}  // namespace

// Starting with the device zone, and falling back to it in setZone, keeps m_zone non-null for the
// code that dereferences it.
ArenaManager::ArenaManager() : m_zone(LocalZone::device()) {}

ArenaManager::~ArenaManager() = default;

// A rank that is 0 or unset means the player has no place in the ranking.
bool ArenaManager::hasCompetency() const {
    if (!m_baseInfo) return false;
    SLOG::DEBUG("arena rank " + std::to_string(val(m_baseInfo->a_rank)));
    return val(m_baseInfo->a_rank) > 0;
}

// An unset start time reads as 0, so the arena then counts as started as soon as the base message
// is there.
bool ArenaManager::isStartArena() const { return m_baseInfo && serverSeconds() >= val(m_baseInfo->g_start_time); }

// The places add up over the servers of the group: 100 places and 3 servers give 300. Before the
// base message the limit is that of one server.
int32_t ArenaManager::rankLimit() const {
    const int32_t places = EntryMgr::getInstance()->getSysValue(SYS_PLACES_PER_SERVER).toInt();
    if (!m_baseInfo) return places;
    return places * static_cast<int32_t>(m_baseInfo->h_serverList.size());
}

void ArenaManager::setNewReportNum(int32_t value) {
    // Clamping before the comparison means a negative value on a counter already at 0 sends no
    // notification.
    value = std::max(0, value);
    if (value == m_newReportNum) return;
    // Stored before the notification goes out, so whoever reads the counter in response gets the
    // new number.
    m_newReportNum = value;
    ::common::Events::GameDispatcher::sendNotify(GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE,
                                                 runtime::Value::object({{"type", runtime::Value(CONTENT_TYPE)},
                                                                         {"key", runtime::Value(TAB_KEY)},
                                                                         {"msgNum", runtime::Value(value)}}));
    Module::pvp::model::PVPManager::getInstance()->checkNewLabel();
}

// The lists are emptied in place, so a holder of one of these shared lists sees it become empty as
// well. The handlers, in contrast, install a new vector and leave the earlier one as it was.
void ArenaManager::dispose() {
    m_baseInfo.reset();
    if (m_challengeList) m_challengeList->clear();
    if (m_recordList) m_recordList->clear();
    if (m_personRankList) m_personRankList->clear();
    if (m_serverRankList) m_serverRankList->clear();
}

int32_t ArenaManager::serverSeconds() const {
    // Before the login has set the server time it is not a number: read as 0.
    return runtime::toInt32(TimeMgr::getInstance()->serverTime() * 0.001);
}

// d_cd is the moment the cool-down ends, in server seconds, not a duration. The result is zero or
// negative once that moment has passed.
int32_t ArenaManager::cdLeft() const {
    if (!m_baseInfo) return 0;
    return runtime::toInt32(val(m_baseInfo->d_cd) - TimeMgr::getInstance()->serverTime() * 0.001);
}

// The event carries no payload, so the changed state must be stored before this is called.
void ArenaManager::raise(const char* type) {
    ::common::Events::ParamEvent event(type);
    dispatchEvent(event);
}

void ArenaManager::handler5100(const std::shared_ptr<Socket::arena::SCMD5100>& msg) {
    m_baseInfo = msg;
    // m_cd is a snapshot taken when a message arrives and does not run down by itself;
    // canChallenge calls cdLeft again instead of using it.
    m_cd = cdLeft();
}

void ArenaManager::handler5101(const std::shared_ptr<Socket::arena::SCMD5101>& msg) {
    m_challengeList = std::make_shared<std::vector<std::shared_ptr<Socket::arena::SCMD5101Node>>>(msg->a_infoList);
    sortByRank(*m_challengeList);
    raise(ArenaEvent::ARENA_CHALLENGE_LIST_UPDATE);
}

void ArenaManager::handler5102(const std::shared_ptr<Socket::arena::SCMD5102>& msg) {
    m_personRankList = std::make_shared<std::vector<std::shared_ptr<Socket::arena::SCMD5102Node>>>(msg->a_infoList);
    sortByRank(*m_personRankList);
    if (!m_id2personInfoDic) m_id2personInfoDic = std::make_unique<decltype(m_id2personInfoDic)::element_type>();
    // Emptied first so that players who left the ranking cannot be found any more. The rows put in
    // are the same objects the list holds.
    m_id2personInfoDic->clear();
    m_id2personInfoDic->reserve(m_personRankList->size());
    for (const auto& row : *m_personRankList)
        if (row) (*m_id2personInfoDic)[personKey(val(row->b_playerID), val(row->g_serverID))] = row;
    raise(ArenaEvent::ARENA_PERSON_RANK_LIST_UPDATE);
}

void ArenaManager::handler5103(const std::shared_ptr<Socket::arena::SCMD5103>& msg) {
    m_serverRankList = std::make_shared<std::vector<std::shared_ptr<Socket::arena::SCMD5103Node>>>(msg->a_infoList);
    sortByRank(*m_serverRankList);
    // The player's server stands at its place in the sorted list, not at the row's rank.
    for (size_t p = 0; p < m_serverRankList->size(); ++p) {
        const auto& row = (*m_serverRankList)[p];
        if (!row) continue;
        const bool mine = std::any_of(row->b_serverList.begin(), row->b_serverList.end(), [](const auto& server) {
            return server && val(server->a_serverID) == Config::AccountInfo::serverId;
        });
        // The place counts from 1, so index 0 is stored as place 1. The result goes into the base
        // message, which handler 5107 can overwrite later.
        if (mine && m_baseInfo) m_baseInfo->b_rankServer = Socket::Int16(static_cast<int32_t>(p + 1));
    }
    raise(ArenaEvent::ARENA_SERVER_RANK_LIST_UPDATE);
}

// Type 1 adds the received records to the stored ones; any other type replaces them. The list is
// then ordered from oldest to newest, with records of the same time kept in arrival order.
void ArenaManager::handler5104(const std::shared_ptr<Socket::arena::SCMD5104>& msg) {
    if (!m_recordList) m_recordList = std::make_shared<std::vector<std::shared_ptr<Socket::arena::SCMD5104Node>>>();
    // Taken before the list is replaced, because the counter moves by the difference in size. With
    // 5 stored records, 2 appended ones raise it by 2, while a replacement of 3 lowers it by 2,
    // down to 0 at the least.
    const auto before = static_cast<int32_t>(m_recordList->size());
    // Built as a new vector, so a list handed out earlier does not change under its holder.
    auto records = std::make_shared<std::vector<std::shared_ptr<Socket::arena::SCMD5104Node>>>();
    if (val(msg->a_type) == 1) {
        records->reserve(m_recordList->size() + msg->b_infoList.size());
        records->assign(m_recordList->begin(), m_recordList->end());
    }
    records->insert(records->end(), msg->b_infoList.begin(), msg->b_infoList.end());
    std::stable_sort(records->begin(), records->end(), [](const auto& a, const auto& b) {
        return (a ? val(a->h_challengeTime) : 0) < (b ? val(b->h_challengeTime) : 0);
    });
    m_recordList = records;
    setNewReportNum(m_newReportNum + static_cast<int32_t>(records->size()) - before);
    raise(ArenaEvent::ARENA_RECORD_LIST_UPDATE);
}

void ArenaManager::handler5105(const std::shared_ptr<Socket::arena::SCMD5105>& msg) {
    GameBase::MinorFight::controller::MinorController::getInstance()->switchScene(val(msg->a_sceneId));
}

void ArenaManager::handler5106(const std::shared_ptr<Socket::arena::SCMD5106>& msg) {
    const int32_t player = val(msg->a_playerID);
    const int32_t server = val(msg->b_serverID);
    const int32_t received = val(msg->c_been_support_nums);
    // News about the account's own player changes only the cheers received and ends here; the
    // cheers given and the reward tip belong to the path for other players.
    if (player == Config::AccountInfo::id) {
        if (!m_baseInfo) return;
        m_baseInfo->f_been_supported_nums = Socket::Int32(received);
        raise(ArenaEvent::ARENA_BEEN_SUPPORT_NUMS_UPDATE);
        return;
    }
    if (m_id2personInfoDic) {
        auto found = m_id2personInfoDic->find(personKey(player, server));
        // The row is shared with the person ranking, so this also updates what personRankList
        // shows, without sorting or requesting it again.
        if (found != m_id2personInfoDic->end() && found->second)
            found->second->h_been_supported_nums = Socket::Int32(received);
    }
    ::common::Events::ParamEvent event(ArenaEvent::ARENA_PERSON_RANK_BEEN_SUPPORT_NUMS_UPDATE,
                                       runtime::Value::object({{"playerID", runtime::Value(player)},
                                                               {"serverID", runtime::Value(server)},
                                                               {"supportNums", runtime::Value(received)}}));
    // Sent even if the player is not in the dictionary; the payload carries the ids and the
    // number, so a listener needs no row.
    dispatchEvent(event);
    if (m_baseInfo) {
        m_baseInfo->e_has_support_nums = Socket::Int16(val(msg->d_has_support_nums));
        raise(ArenaEvent::ARENA_HAS_SUPPORT_NUMS_UPDATE);
    }
    if (msg->e_infoList.empty()) return;
    std::string text = LanguageConfig::Get(TEXT_CHEER_WON);
    auto items = Module::Item::Main::ItemManager::getInstance();
    for (size_t i = 0; i < msg->e_infoList.size(); ++i) {
        const auto& reward = msg->e_infoList[i];
        auto cfg = reward ? items->get_cfg(val(reward->a_itemID)) : nullptr;
        // A null reward or an item without configuration is left out of the text. Two known items
        // read like "A*2 B*1" after the opening text.
        if (!cfg) continue;
        text += cfg->name + "*" + std::to_string(val(reward->b_nums));
        if (i + 1 < msg->e_infoList.size()) text += " ";
    }
    Module::sysTips::tips::TextTip2::getInstance().showTip(LanguageConfig::Get(TEXT_CHEER_TITLE), text);
}

// Carries one changed value, with a_type telling which. Without the base message there is nothing
// to write into, so the message is dropped and no list is requested.
void ArenaManager::handler5107(const std::shared_ptr<Socket::arena::SCMD5107>& msg) {
    if (!m_baseInfo) return;
    const int32_t value = val(msg->b_value);
    auto ctl = controller::ArenaCtl::instance();
    switch (val(msg->a_type)) {
        case UPDATE_TYPE_PERSON_RANK:
            m_baseInfo->a_rank = Socket::Int32(value);
            raise(ArenaEvent::ARENA_PERSON_RANK_UPDATE);
            // The stored lists still show the standing before this change, so both are requested
            // anew; their own handlers announce them on arrival.
            ctl->reqChallengeList();
            ctl->reqPersonRankList();
            break;
        case UPDATE_TYPE_SERVER_RANK:
            m_baseInfo->b_rankServer = Socket::Int16(value);
            raise(ArenaEvent::ARENA_SERVER_RANK_UPDATE);
            ctl->reqServerRankList();
            break;
        case UPDATE_TYPE_BEEN_SUPPORT_NUMS:
            m_baseInfo->f_been_supported_nums = Socket::Int32(value);
            raise(ArenaEvent::ARENA_BEEN_SUPPORT_NUMS_UPDATE);
            break;
        case UPDATE_TYPE_CHALLENGE_CD:
            m_baseInfo->d_cd = Socket::Int32(value);
            // The snapshot is renewed after the new end time is stored, since cdLeft reads it from
            // the base message. No event is raised for this kind.
            m_cd = cdLeft();
            break;
        default: break;
    }
}

bool ArenaManager::canChallenge(bool useDiamond) {
    // The comma expression shows the warning and then yields false. The checks run in order, so a
    // refusal shows only the first reason that applies.
    if (!isTimeAllow()) return warn(TEXT_CLOSED), false;
    const auto lineUp = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getTeamMember(1);
    if (lineUp.empty()) return warn(TEXT_NO_LINE_UP), false;
    // Paying with diamonds skips the cool-down, but not the closing time or the line-up check
    // above.
    if (useDiamond) return true;
    if (cdLeft() > 0) return warn(TEXT_COOL_DOWN), false;
    return true;
}

bool ArenaManager::canSupport() {
    if (!isTimeAllow()) return warn(TEXT_CLOSED), false;
    int32_t left = EntryMgr::getInstance()->getSysValue(SYS_CHEERS_PER_DAY).toInt();
    // The stored number counts cheers already given: 5 a day with 5 given leaves 0 and is refused.
    // Without the base message the whole daily allowance counts as left.
    if (m_baseInfo) left -= val(m_baseInfo->e_has_support_nums);
    if (left > 0) return true;
    return warn(TEXT_NO_CHEERS), false;
}

bool ArenaManager::isTimeAllow() const {
    const auto entries = EntryMgr::getInstance();
    const runtime::Value from = entries->getSysValue(SYS_CLOSED_FROM);
    const runtime::Value to = entries->getSysValue(SYS_CLOSED_TO);
    if (from.isNullish() || to.isNullish()) return true;
    const double now = TimeMgr::getInstance()->serverTime();
    // Both ends are placed on the current local day, so the period has to start and end within one
    // day. With "21,50,0" to "22,0,0", 21:49 passes the first test, 22:01 the second and 21:55
    // neither. A server time that is not a number fails both and counts as closed.
    return now < getTimeByStr(from.toString()) || now > getTimeByStr(to.toString());
}

double ArenaManager::getTimeByStr(const std::string& text) const {
    int32_t parts[3] = {0, 0, 0};
    size_t index = 0;
    std::string piece;
    auto take = [&] {
        // Parts beyond the third are ignored, and missing ones stay 0: "[21,30]" is read as
        // 21:30:00.
        if (index < 3) parts[index] = runtime::Value(piece).toInt();
        ++index;
        piece.clear();
    };
    for (char c : text) {
        if (c == '[' || c == ']' || c == '{' || c == '}') continue;
        if (c == ',')
            take();
        else
            piece += c;
    }
    // The last part has no comma after it, so it is taken here.
    take();
    const double now = TimeMgr::getInstance()->serverTime();
    // An unknown or absurd server time reads as the epoch rather than overflowing the cast.
    const double seconds = std::isfinite(now) ? std::clamp(std::floor(now / 1000.0), -1e15, 1e15) : 0.0;
    // Only the date of the current moment is kept; its time of day is replaced by the parsed one
    // before converting back.
    std::tm day = m_zone->local(static_cast<int64_t>(seconds));
    day.tm_hour = parts[0];
    day.tm_min = parts[1];
    day.tm_sec = parts[2];
    return static_cast<double>(m_zone->instant(day)) * 1000.0;
}

// 3725 seconds give 1 hour and 2 minutes, dropping the last 5 seconds; 125 seconds give 2 minutes
// and 5 seconds.
std::string ArenaManager::durationLabel(int32_t seconds) {
    if (seconds >= 3600)
        return std::to_string(seconds / 3600) + LanguageConfig::Get(TEXT_HOUR) + std::to_string(seconds % 3600 / 60) +
               LanguageConfig::Get(TEXT_MINUTE);
    return std::to_string(seconds / 60) + LanguageConfig::Get(TEXT_MINUTE) + std::to_string(seconds % 60) +
           LanguageConfig::Get(TEXT_SECOND);
}

// Returns a reference to the cached member, whose text changes with a later rebuild; copy it to
// keep it.
const std::string& ArenaManager::rewardTimeLabel() {
    if (!m_baseInfo) {
        m_rewardLabel.clear();
        m_rewardLabelSecond = -1;
        return m_rewardLabel;
    }
    const int32_t now = serverSeconds();
    const int32_t rewardTime = val(m_baseInfo->c_rewardTime);
    // Both the second and the reward time must match, so a new base message with another reward
    // time rebuilds the label within the same second.
    if (now == m_rewardLabelSecond && rewardTime == m_rewardLabelTime) return m_rewardLabel;
    m_rewardLabelSecond = now;
    m_rewardLabelTime = rewardTime;
    using GameBase::TimeMgr::TimeUtil;
    const std::tm at = m_zone->local(rewardTime);
    const std::string clock = TimeUtil::timeNumToStr(at.tm_hour) + ":" + TimeUtil::timeNumToStr(at.tm_min);
    int32_t left = rewardTime - now;
    // A reward time already past today stands for the same time tomorrow: one hour past gives
    // -3600 + 86400 = 82800, shown as 23 hours. The day is added once only.
    if (left < 0) left += 86400;
    m_rewardLabel = LanguageConfig::substitute(TEXT_REWARD_AT, {runtime::Value(clock)}) + durationLabel(left);
    return m_rewardLabel;
}

// Empty text can return null if no ranking has arrived, while a search always returns a list of
// its own, possibly empty. Matches keep the ranking's order and share its rows.
ArenaManager::PersonList ArenaManager::getPersonListBySearch(const std::string& text) const {
    if (text.empty()) return m_personRankList;
    auto found = std::make_shared<std::vector<std::shared_ptr<Socket::arena::SCMD5102Node>>>();
    if (!m_personRankList) return found;
    const int32_t server = runtime::Value(text).toInt();
    for (const auto& row : *m_personRankList) {
        if (!row) continue;
        const bool named = row->c_playerName.has_value() && row->c_playerName->find(text) != std::string::npos;
        if (named || val(row->g_serverID) == server) found->push_back(row);
    }
    return found;
}

// The pointer leads into the stored table and stays valid until parseRewardXML runs again. Where
// ranges overlap, the earlier row wins.
const ArenaRankRewardCfg* ArenaManager::getRewardCfg(int32_t type, int32_t rank) {
    if (!m_hasLoadReward) parseRewardXML();
    auto rows = m_type2listDic.find(type);
    if (rows == m_type2listDic.end()) return nullptr;
    for (const auto& row : rows->second)
        if (row.inRange(rank)) return &row;
    return nullptr;
}

const ArenaRankPointCfg* ArenaManager::getPointCfg(int32_t rank) {
    if (!m_hasLoadPoint) parsePointXML();
    for (const auto& row : m_pointCfgArr)
        if (row.inRange(rank)) return &row;
    return nullptr;
}

void ArenaManager::parseRewardXML() {
    m_type2listDic.clear();
    readTable(REWARD_FILE, [this](const pugi::xml_node& row) {
        ArenaRankRewardCfg cfg;
        cfg.type = intAttr(row, "type");
        cfg.rank_min_limit = intAttr(row, "rank_min_limit");
        cfg.rank_max_limit = intAttr(row, "rank_max_limit");
        cfg.reward_id = intAttr(row, "reward_id");
        cfg.reward_num = intAttr(row, "reward_num");
        m_type2listDic[cfg.type].push_back(cfg);
    });
    // Set even if the table could not be read, so lookups do not try the file again; only a direct
    // call to this method does.
    m_hasLoadReward = true;
}

void ArenaManager::parsePointXML() {
    m_pointCfgArr.clear();
    readTable(POINT_FILE, [this](const pugi::xml_node& row) {
        m_pointCfgArr.push_back(
            {intAttr(row, "rank_min_limit"), intAttr(row, "rank_max_limit"), intAttr(row, "point")});
    });
    m_hasLoadPoint = true;
}

void ArenaManager::setZone(std::shared_ptr<const LocalZone> zone) {
    m_zone = zone ? std::move(zone) : LocalZone::device();
    // The cached label holds a clock time of the previous zone, so it is marked stale and rebuilt
    // at the next call.
    m_rewardLabelSecond = -1;
}

}  // namespace Module::arena::model
