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
