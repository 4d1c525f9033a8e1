#pragma once
// The world boss controller: opens the world boss screen (key 72) from the
// view pool, follows the activity registry, sends the world boss's requests
// and handles 2401-2406, enters and leaves the boss battle, shows the
// confirmations and the fight result, and runs the two automatic modes
// (fight whenever the cool-down is over; clear the cool-down with diamonds).
// No automatic fight goes out while the boss battle runs. The result alert is
// closed through its own handle, so the timer never closes another alert.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::airbossCmd {
class SCMD2401;
class SCMD2402;
class SCMD2403;
class SCMD2404;
class SCMD2405;
class SCMD2406;
}  // namespace Socket::airbossCmd

namespace common::uiComponents {
class Alert;
class CloseEvent;
}  // namespace common::uiComponents

namespace Module::airBoss::view {
class AirBossEnter;
}

namespace Module::airBoss::controller {

class AirBossCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(AirBossCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t KEY = 72;
    static constexpr int32_t CMD_BLOOD = 2401;
    static constexpr int32_t CMD_FIGHT = 2402;
    static constexpr int32_t CMD_RESULT = 2403;
    static constexpr int32_t CMD_SCORE = 2404;
    static constexpr int32_t CMD_RANKS = 2405;
    static constexpr int32_t CMD_CD = 2406;
    static constexpr int32_t CMD_CLEAR_CD = 2407;
    static constexpr int32_t TEST_START_TICKS = 10;
    static constexpr int32_t BLOOD_TICKS = 30;
    static constexpr int32_t SCORE_TICKS = 100;
    static constexpr uint32_t AUTO_FIGHT_EVERY = 10;
    static constexpr double RESULT_SHOWN_MS = 2000;
    static constexpr double AUTO_CLEAR_AFTER_MS = 3000;
    static constexpr int32_t SYS_CLEAR_COST = 66;
    static constexpr int32_t RECHARGE_AREA = 5;
    static constexpr int32_t RECHARGE_KEY = 46;
    static constexpr int32_t TEXT_AUTO_ON = 1656;
    static constexpr int32_t TEXT_CLOSED = 830;
    static constexpr int32_t TEXT_CLEAR_ASK = 831;
    static constexpr int32_t TEXT_NOT_IN_CD = 832;
    static constexpr int32_t TEXT_MERIT = 828;
    static constexpr int32_t TEXT_GOLD = 829;
    static constexpr int32_t TEXT_NO_DIAMONDS = 1138;
    static constexpr int32_t TEXT_RECHARGE = 1139;
    static constexpr int32_t TEXT_CANCEL = 1140;
    static constexpr const char* REST_ZERO = "00:00:00";
    static constexpr const char* CD_ZERO = "00:00";

    AirBossCtrl();
    ~AirBossCtrl() override;

    std::string className() const override { return "AirBossCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<AirBossCtrl>::endIfCurrent(this); }
    void disposeViewResource() override;
    void dispose() override;

    bool _isInScene = false;
    uint32_t autoTime = 0;

    void showAirBossView();
    void OnAirBossEnterClosed();
    void adjustTabPanel();
    void testIsStart();

    void requestBossBlood();
    void requestScore();
    void requestCDInfo();
    void requestAttackBoss();
    void toFifht();
    void requestClearCD();
    void requestAirBossResult();
    void autoFight();
    void autoClearCD();

    void clearAuto(::common::uiComponents::CloseEvent* event);
    void GoCharge(::common::uiComponents::CloseEvent* event);
    void onResultClosed();

    void handle2401(const std::shared_ptr<Socket::airbossCmd::SCMD2401>& m);
    void handle2402(const std::shared_ptr<Socket::airbossCmd::SCMD2402>& m);
    void handle2403(const std::shared_ptr<Socket::airbossCmd::SCMD2403>& m);
    void handle2404(const std::shared_ptr<Socket::airbossCmd::SCMD2404>& m);
    void handle2405(const std::shared_ptr<Socket::airbossCmd::SCMD2405>& m);
    void handle2406(const std::shared_ptr<Socket::airbossCmd::SCMD2406>& m);

    // The screen while held (from its opening until its closing completes), else null.
    view::AirBossEnter* screen() const;
    const std::shared_ptr<::common::uiComponents::Alert>& resultAlert() const { return mResultAlert; }
    const std::shared_ptr<::common::uiComponents::Alert>& autoCdAlert() const { return _autoCdAlert; }

private:
    void registerClock(view::AirBossEnter& page, uint32_t restEnd);
    void removeWorkers();

    GameBase::Main::model::PooledPage<view::AirBossEnter> _airBossView;
    std::shared_ptr<::common::uiComponents::Alert> _autoCdAlert;
    std::shared_ptr<::common::uiComponents::Alert> mResultAlert;
    uint32_t mResultTimer = 0;
    uint32_t mAutoClearTimer = 0;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::airBoss::controller
