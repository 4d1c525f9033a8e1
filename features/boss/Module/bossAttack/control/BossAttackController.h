#pragma once
// The boss attack messages' controller: the seven requests (boss description,
// cool-down, clearing, fight, award, count, list) and the four replies it
// writes into the manager; a fight's reply enters the boss battle.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::bossAttackCmd {
class SCMD2202;
class SCMD2204;
class SCMD2206;
class SCMD2207;
}  // namespace Socket::bossAttackCmd

namespace Module::bossAttack::control {

class BossAttackController : public MVCBase::MGController {
    VELMORA_SINGLETON(BossAttackController, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_BOSS_INFO = 2201;
    static constexpr int32_t CMD_COOL_DOWN = 2202;
    static constexpr int32_t CMD_CLEAR_CD = 2203;
    static constexpr int32_t CMD_FIGHT = 2204;
    static constexpr int32_t CMD_AWARD = 2205;
    static constexpr int32_t CMD_OPEN_BOSSES = 2206;
    static constexpr int32_t CMD_LIST = 2207;

    BossAttackController();

    std::string className() const override { return "BossAttackController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<BossAttackController>::endIfCurrent(this); }
    void dispose() override;

    // Asks for the open bosses and the cool-down between fights.
    void init();
    // Offers to clear a running cool-down for its price; 2203 only on the player's OK.
    void clearCD();

    // Asks for the description of a boss that appeared after a dungeon; the
    // playback hands the answer to the result pop-up.
    void sendBossInfoRequest(int32_t bossId);
    void sendCdInfoRequest();
    void sendClearCDRequest();
    // Remembers the boss for the award, then asks to fight it.
    void sendFightRequest(int32_t bossId);
    // The award of the boss fought last (the run's result of copy type 5).
    void sendAwardRequest();
    void sendBossStatusRequest();
    void sendBossListRequest();

    void handle2202(const std::shared_ptr<Socket::bossAttackCmd::SCMD2202>& m);
    void handle2204(const std::shared_ptr<Socket::bossAttackCmd::SCMD2204>& m);
    void handle2206(const std::shared_ptr<Socket::bossAttackCmd::SCMD2206>& m);
    void handle2207(const std::shared_ptr<Socket::bossAttackCmd::SCMD2207>& m);

private:
    runtime::Subscriptions mSubs;
};

}  // namespace Module::bossAttack::control
