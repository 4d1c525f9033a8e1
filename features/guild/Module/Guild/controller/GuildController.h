#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The guild messages' controller. So far the membership and loan record (1100)
// reaches the model.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::guildCmd {
class SCMD1100;
}

namespace Module::Guild::controller {

class GuildController : public MVCBase::MGController {
    VELMORA_SINGLETON(GuildController, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_GUILD_STATE = 1100;
    static constexpr int32_t CMD_GUILD_CHAT = 1130;

    GuildController();

    std::string className() const override { return "GuildController"; }
    void dispose() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GuildController>::endIfCurrent(this); }

    // Asks for the player's guild state and the guild chat.
    void init();
    // Asks for the player's guild state alone (again after a reconnection).
    void send1100();

    // Asks for the latest `count` building notices.
    void toGetBuildNotic(int32_t count);

    void handle1100(const std::shared_ptr<Socket::guildCmd::SCMD1100>& message);

private:
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Guild::controller
