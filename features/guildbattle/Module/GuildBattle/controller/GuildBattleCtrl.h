#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The guild battle controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::GuildBattle::controller {

class GuildBattleCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(GuildBattleCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_LEAVE = 1141;

    GuildBattleCtrl();

    // The player is out of the guild battle; the server is told so.
    void send_leave_battle();
    bool inBattle() const { return mInBattle; }

    std::string className() const override { return "GuildBattleCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GuildBattleCtrl>::endIfCurrent(this); }

private:
    bool mInBattle = false;
};

}  // namespace Module::GuildBattle::controller
