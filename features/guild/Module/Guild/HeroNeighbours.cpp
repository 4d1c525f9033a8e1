/*
 * Fills the hero pages' guildHelpInfo hook with a lookup in the guild's help record, made afresh
 * at each call.
 */
#include "features/guild/Module/Guild/HeroNeighbours.h"

#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"

namespace Module::Guild {

void installHeroNeighbours() {
    using YingLingNew::Start::model::YLStartManager;
    YLStartManager::guildHelpInfo = [](Socket::MercId id) {
        const auto vo = model::GuildManager::getInstance()->getHelpInfo(static_cast<int32_t>(id));
        YLStartManager::GuildHelp help{vo.time, vo.name, {}};
        // A time of 0 or less leaves the text empty, which marks the hero as not lent.
        if (help.time > 0) help.timeStr = vo.timeStr();
        return help;
    };
}

}  // namespace Module::Guild
