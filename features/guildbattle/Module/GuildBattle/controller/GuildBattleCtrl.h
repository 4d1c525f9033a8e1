#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The guild battle controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::GuildBattle::controller {

class GuildBattleCtrl : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_LEAVE = 1141;

    static std::shared_ptr<GuildBattleCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "GuildBattleCtrl is a singleton!" while the instance exists.
    GuildBattleCtrl();

    // The player is out of the guild battle; the server is told so.
    void send_leave_battle();
    bool inBattle() const { return mInBattle; }

    std::string className() const override { return "GuildBattleCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

private:
    bool mInBattle = false;
};

}  // namespace Module::GuildBattle::controller
