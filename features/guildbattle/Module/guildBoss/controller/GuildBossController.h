#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The guild boss controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::guildBoss::controller {

class GuildBossController : public MVCBase::MGController {
public:
    static std::shared_ptr<GuildBossController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "GuildBossController is a singleton!" while the instance exists.
    GuildBossController();

    std::string className() const override { return "GuildBossController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for (type 1) or sets the boss index.
    void toGetOrSetIndex(int32_t type, int32_t index);

    // Asks for the server's boss state.
    void toGetServerBossInfo();
};

}  // namespace Module::guildBoss::controller
