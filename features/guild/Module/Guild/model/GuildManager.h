#pragma once
// Partial: the guild feature completes it.
// The guild's model. So far it keeps the membership and loan record (1100), answers
// the hero pages' loan lookups and is reset with the account.
#include <cstdint>
#include <memory>
#include <string>

#include "features/guild/Module/Guild/model/GuildMercVo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::guildCmd {
class SCMD1100;
}

namespace Module::Guild::model {

class GuildManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(GuildManager, Shared, getInstance, Account)
public:
    GuildManager();

    std::string className() const override { return "GuildManager"; }
    // The account's reset: its loans go too, so none shows on the next account's heroes.
    void dispose() override;

    const std::shared_ptr<Socket::guildCmd::SCMD1100>& helpInfo() const { return _helpInfo; }
    // Raises "guild_help_info_change", except for one guildless record over another.
    void setHelpInfo(std::shared_ptr<Socket::guildCmd::SCMD1100> info);
    bool hasGuild() const;

    // The loan of one of the player's heroes as the hero pages see it: the
    // borrower's name and the loan's end while the loan runs (of several
    // running loans naming the hero, the last), else a record with time 0.
    GuildMercVo getHelpInfo(int32_t heroId) const;

private:
    std::shared_ptr<Socket::guildCmd::SCMD1100> _helpInfo;
};

}  // namespace Module::Guild::model
