/*
 * Keeps the state the guild boss screens read: the chosen slot, the last boss and ranking replies,
 * the CD's end and two XML tables. Replies are stored whole and read through getters that give 0
 * or an empty list while nothing is stored. Each table is read on first use behind its own flag.
 * Questions about the slot's times go through getHDVo, which gives null once isHasFight is set, so
 * isStart and isOpen turn false and the two time getters give 0. Activity and CD times are in
 * seconds, the server clock in milliseconds.
 */
#include "features/guildbattle/Module/guildBoss/model/GuildBossManager.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guildbattle/Module/WireFields.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossEventDefine.h"
#include "features/guildbattle/Module/guildBoss/vo/GuildBossConfigVo.h"
#include "features/guildbattle/Module/guildBoss/vo/GuildBossRankVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareXmlMgr.h"
#include "net/Socket/guildBossCmd/SCMD1156.h"
#include "net/Socket/guildBossCmd/SCMD1160.h"
#include "net/Socket/guildBossCmd/SCMD1160Rank.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "services/common/Events/ParamEvent.h"

namespace Module::guildBoss::model {

using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::XMLParser;
using GuildBattle::num;

namespace {
// In milliseconds: seconds from activity records or the CD must be scaled before they are compared
// with it.
double serverNow() { return GameBase::TimeMgr::TimeMgr::getInstance()->serverTime(); }
bool isSlot(int32_t id) {
    return id == GuildBossManager::guildBossAIDI || id == GuildBossManager::guildBossAIDII ||
           id == GuildBossManager::guildBossAIDIII;
}
}  // namespace

GuildBossManager::GuildBossManager() = default;

// The slot is the account's: the next login reads it again.
GuildBossManager::~GuildBossManager() {
    // Both fields are static and outlive the instance, so without this reset the next account
    // would start with the previous one's slot and flag.
    activityType = guildBossAIDI;
    isHasFight = 0;
}

const std::vector<std::shared_ptr<vo::GuildBossRankVo>>& GuildBossManager::awards() {
    if (!mAwardsRead) initAwardInit();
    return _awards;
}

void GuildBossManager::initAwardInit() {
    // Set before the read, so a missing or broken table is tried once and not again at each
    // awards() call; only a direct call to initAwardInit reads it anew.
    mAwardsRead = true;
    _awards.clear();
    try {
        auto rows = XMLParser::parseItemToArray(XMLParser::recordOf<vo::GuildBossRankVo>(), AWARD_FILE);
        if (!rows) return;
        for (const auto& row : *rows)
            if (auto award = row.as<vo::GuildBossRankVo>()) _awards.push_back(std::move(award));
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("guild boss table ") + AWARD_FILE + " not read: " + e.message());
    }
}

void GuildBossManager::initBossConfigDic() {
    // As with the rewards, the flag goes up first, so a failed read leaves an empty map and the
    // getters do not retry.
    mConfigRead = true;
    _guildBossConfigDic.clear();
    try {
        auto dict = XMLParser::parseItemToDic(XMLParser::recordOf<vo::GuildBossConfigVo>(), "id", CONFIG_FILE);
        if (!dict) return;
        dict->forEach([this](const runtime::Value&, const runtime::Value& value) {
            // Keyed by the row's own id, not by the key the parser passes in; a repeated id
            // replaces the earlier row. The ordered map is what gives getBossCofigArr its
            // ascending order.
            if (auto row = value.as<vo::GuildBossConfigVo>()) _guildBossConfigDic[row->id] = row;
        });
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("guild boss table ") + CONFIG_FILE + " not read: " + e.message());
    }
}

std::vector<std::shared_ptr<vo::GuildBossConfigVo>> GuildBossManager::getBossCofigArr() {
    if (!mConfigRead) initBossConfigDic();
    std::vector<std::shared_ptr<vo::GuildBossConfigVo>> rows;
    rows.reserve(_guildBossConfigDic.size());
    for (const auto& [id, row] : _guildBossConfigDic) rows.push_back(row);
    return rows;
}

// The level is matched against the row's id, the same number GuildBossConfigCell shows as the
// opening level. A level without a row gives null.
std::shared_ptr<vo::GuildBossConfigVo> GuildBossManager::getGuildBossConfigByLv(int32_t lv) {
    if (!mConfigRead) initBossConfigDic();
    auto it = _guildBossConfigDic.find(lv);
    return it == _guildBossConfigDic.end() ? nullptr : it->second;
}

// Searches by the boss's monster id, which is not the map's key, hence the scan. If several rows
// share a bossId, the one with the lowest id wins.
std::shared_ptr<vo::GuildBossConfigVo> GuildBossManager::getGuildBossConfigById(int32_t bossId) {
    if (!mConfigRead) initBossConfigDic();
    for (const auto& [id, row] : _guildBossConfigDic)
        if (row->bossId == bossId) return row;
    return nullptr;
}

std::shared_ptr<Welfare::module::WelfareNoticeVo> GuildBossManager::getXMLHDVo(int32_t id) {
    if (!isSlot(id)) return nullptr;
    return Welfare::module::WelfareXmlMgr::getInstance()->getNoticeVo(id);
}

void GuildBossManager::updateBossRankInfo(std::shared_ptr<Socket::guildBossCmd::SCMD1160> ranks) {
    // Stored before the event goes out, because the listeners read the ranking back through
    // getBossRanks.
    _bossRankInfo = std::move(ranks);
    ::common::Events::ParamEvent event(GuildBossEventDefine::GUILDBOSS_RANK_CHANGE);
    dispatchEvent(event);
}

GuildBossManager::Ranks GuildBossManager::getBossRanks() const {
    if (!_bossRankInfo) return {};
    return _bossRankInfo->a_ranks;
}

int32_t GuildBossManager::getRank(const Socket::guildBossCmd::SCMD1160Rank* rank) const {
    if (!_bossRankInfo || !rank) return 0;
    // Compares pointers, not contents: a record kept from an earlier reply is not found in the new
    // one and gives 0. The third record of the current reply gives 3.
    const auto& ranks = _bossRankInfo->a_ranks;
    for (size_t i = 0; i < ranks.size(); ++i)
        if (ranks[i].get() == rank) return static_cast<int32_t>(i) + 1;
    return 0;
}

int32_t GuildBossManager::bossId() const { return _currentBossInfo ? num(_currentBossInfo->a_bossId) : 0; }
int32_t GuildBossManager::curBlood() const { return _currentBossInfo ? num(_currentBossInfo->b_curBlood) : 0; }
int32_t GuildBossManager::totalBlood() const { return _currentBossInfo ? num(_currentBossInfo->c_totalBlood) : 0; }

bool GuildBossManager::isHasBossFight() const {
    const auto& guild = Guild::model::GuildManager::getInstance()->helpInfo();
    return guild && num(guild->a_guildId) != 0 && isOpen();
}

std::shared_ptr<Welfare::module::WelfareNoticeVo> GuildBossManager::getHDVo() {
    // Covers both reasons for having no live activity: the has-fought flag is set, or the slot is
    // outside 83 to 85.
    if (isHasFight != 0 || !isSlot(activityType)) return nullptr;
    return Welfare::module::WelfareManager::getInstance()->getHDByType(activityType);
}

bool GuildBossManager::isStart(double t) {
    if (t == NOW) t = serverNow();
    auto record = getHDVo();
    // Strictly between the two times. With prepareTime 1000 and endTime 1600, it holds for t above
    // 1,000,000 and below 1,600,000.
    return record && static_cast<double>(record->prepareTime) * 1000.0 < t &&
           t < static_cast<double>(record->endTime) * 1000.0 && isHasFight == 0;
}

bool GuildBossManager::isOpen(double t) {
    if (t == NOW) t = serverNow();
    auto record = getHDVo();
    // Open also covers the wait before prepareTime, so isOpen can be true while isStart is still
    // false.
    if (record && t < static_cast<double>(record->prepareTime) * 1000.0 && isHasFight == 0) return true;
    return isStart();
}

int32_t GuildBossManager::endTime() {
    auto record = getHDVo();
    return record ? static_cast<int32_t>(record->endTime) : 0;
}

int32_t GuildBossManager::prepareTime() {
    auto record = getHDVo();
    return record ? static_cast<int32_t>(record->prepareTime) : 0;
}

int32_t GuildBossManager::cdTime() { return getInstance()->_cdTime; }

// The CD's end is in seconds: with _cdTime 1000 and the server at 999,500 ms, 1000 > 999.5, so the
// CD still runs.
bool GuildBossManager::inCD() { return static_cast<double>(cdTime()) > serverNow() / 1000.0; }

}  // namespace Module::guildBoss::model
