#include "features/guild/Module/Guild/model/GuildManager.h"

#include <utility>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Guild::model {

namespace {

bool guildless(const std::shared_ptr<Socket::guildCmd::SCMD1100>& info) {
    return info && (info->a_guildId.isNull() || info->a_guildId->value == 0);
}

}  // namespace

GuildManager::GuildManager() = default;

void GuildManager::dispose() {
    MVCBase::MGManager::dispose();
    _helpInfo.reset();
}

void GuildManager::setHelpInfo(std::shared_ptr<Socket::guildCmd::SCMD1100> info) {
    // Guildless records repeat on every refresh; only a change is news.
    const bool quiet = guildless(_helpInfo) && guildless(info);
    _helpInfo = std::move(info);
    if (!quiet) ::common::Events::GameDispatcher::sendNotify(event::GuildEvent::GUILD_HELP_INFO_CHANGE);
}

bool GuildManager::hasGuild() const { return _helpInfo && !guildless(_helpInfo); }

GuildMercVo GuildManager::getHelpInfo(int32_t heroId) const {
    GuildMercVo vo;
    vo.mercId = heroId;
    if (!_helpInfo) return vo;
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    for (const auto& borrower : _helpInfo->g_helpInfo) {
        if (!borrower || !(now < borrower->c_time * 1000.0)) continue;
        for (const auto& node : borrower->d_mercList) {
            if (!node || node->a_mercId != heroId) continue;
            vo.id = borrower->a_bHelperId;
            vo.name = borrower->b_bHelperName.value_or("");
            vo.time = borrower->c_time;
            vo.isHelp = true;
            break;
        }
    }
    return vo;
}

}  // namespace Module::Guild::model
