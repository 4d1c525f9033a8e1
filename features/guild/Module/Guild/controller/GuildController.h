#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The guild messages' controller. So far the membership and loan record (1100)
// reaches the model.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"

namespace Socket::guildCmd {
class SCMD1100;
}

namespace Module::Guild::controller {

class GuildController : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_GUILD_STATE = 1100;
    static constexpr int32_t CMD_GUILD_CHAT = 1130;

    static std::shared_ptr<GuildController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "GuildController is a singleton!" while the instance exists.
    GuildController();

    std::string className() const override { return "GuildController"; }
    void dispose() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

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
