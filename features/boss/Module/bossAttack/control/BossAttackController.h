#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The boss attack messages' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::bossAttack::control {

class BossAttackController : public MVCBase::MGController {
    VELMORA_SINGLETON(BossAttackController, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_OPEN_BOSSES = 2206;
    static constexpr int32_t CMD_COOL_DOWN = 2202;
    static constexpr int32_t CMD_BOSS_INFO = 2201;

    BossAttackController();

    std::string className() const override { return "BossAttackController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<BossAttackController>::endIfCurrent(this); }

    // Asks for the open bosses and the cool-down between fights.
    void init();
    // Asks for the description of a boss that appeared after a dungeon; the
    // playback hands the answer to the result pop-up.
    void sendBossInfoRequest(int32_t bossId);
};

}  // namespace Module::bossAttack::control
