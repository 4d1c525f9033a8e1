#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The guild boss controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::guildBoss::controller {

class GuildBossController : public MVCBase::MGController {
    VELMORA_SINGLETON(GuildBossController, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_BOSS_INDEX = 1163;
    static constexpr int32_t CMD_SERVER_BOSS = 1156;

    GuildBossController();

    std::string className() const override { return "GuildBossController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GuildBossController>::endIfCurrent(this); }

    // Asks for (type 1) or sets the boss index.
    void toGetOrSetIndex(int32_t type, int32_t index);

    // Asks for the server's boss state.
    void toGetServerBossInfo();
};

}  // namespace Module::guildBoss::controller
