/*
 * Keeps the guild battle's shared state and tells the views when it changes. Each setter here
 * stores its value first and then raises a notification without a payload, so listeners read the
 * new state back through the manager. The open test depends on server time and the welfare
 * activity notice instead of stored state.
 */
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/guildbattle/Module/GuildBattle/GuildBattleInstance.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "net/Socket/guildCmd/SCMD1147.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::GuildBattle::manager {

using ::common::Events::GameDispatcher;

GuildBattleMgr::GuildBattleMgr() = default;

// Raises no notification, so views already showing the old values keep them until their next
// refresh.
void GuildBattleMgr::dispose() {
    _my_rank = 0;
    _my_guild_rank = 0;
    _my_guild_id = 0;
    _life = 0;
    _num = 0;
    _rankArr.clear();
    _myRankArr.clear();
    _progressArr.clear();
}

// Without a notice for the activity the answer is false. The notice counts in seconds and the
// server clock in milliseconds: an endTime of 1000 counts as open while now is below 1000000.
bool GuildBattleMgr::IsFightOPen() const {
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    auto notice = Welfare::module::WelfareManager::getInstance()->getHDByType(FIGHT_ID);
    if (!notice) return false;
    return static_cast<double>(notice->endTime) * 1000.0 > now;
}

void GuildBattleMgr::setRankArr(GRanks ranks) {
    _rankArr = std::move(ranks);
    GameDispatcher::sendNotify(GuildBattleInstance::GUILD_BATTLE_RANK_CHANGE);
}

void GuildBattleMgr::setMyRankArr(MRanks ranks) {
    _myRankArr = std::move(ranks);
    GameDispatcher::sendNotify(GuildBattleInstance::GUILD_BATTLE_MY_RANK_CHANGE);
}

void GuildBattleMgr::setProgressArr(Progress progress) {
    _progressArr = std::move(progress);
    GameDispatcher::sendNotify(GuildBattleInstance::GUILD_BATTLE_PROGRESS_CHANGE);
}

void GuildBattleMgr::appendProgress(std::shared_ptr<Socket::guildCmd::SCMD1147> entry) {
    _progressArr.push_back(std::move(entry));
    GameDispatcher::sendNotify(GuildBattleInstance::GUILD_BATTLE_PROGRESS_CHANGE);
}

void GuildBattleMgr::setSceneID(int32_t id) {
    _scene_id = id;
    GameDispatcher::sendNotify(GuildBattleInstance::GUILD_BATTLE_START);
}

}  // namespace Module::GuildBattle::manager
