#pragma once
// Plunder's messages 1900-1908: the rob, revenge and purchase checks, the
// fight hand-off to the battle controller and its result request, the report
// pushes and the server's refusal 117.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::pvpCmd {
class SCMD1900;
class SCMD1902;
class SCMD1903;
class SCMD1904;
class SCMD1904Node;
class SCMD1906;
}  // namespace Socket::pvpCmd
namespace Socket::sysCmd {
class SCMD9002;
}
namespace common::uiComponents {
class CloseEvent;
}

namespace Module::pvp::controller {

class PVPController : public MVCBase::MGController {
    VELMORA_SINGLETON(PVPController, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_PLUNDER_STATE = 1900;
    static constexpr int32_t CMD_BUY_ROB = 1901;
    static constexpr int32_t CMD_ROB = 1902;
    static constexpr int32_t CMD_RESULT = 1903;
    static constexpr int32_t CMD_PLUNDER_REPORTS = 1904;
    static constexpr int32_t CMD_REVENGE = 1905;
    static constexpr int32_t CMD_WEEK_AWARD = 1906;
    static constexpr int32_t CMD_READ_REPORTS = 1908;

    // Kinds of 1900.
    static constexpr int32_t STATE_INFO = 1;
    static constexpr int32_t STATE_NEW_TARGETS = 2;
    // The server's refusal shown as a warning.
    static constexpr int32_t ERR_REFUSED = 117;

    static constexpr int32_t TEXT_BUSY = 388;
    static constexpr int32_t TEXT_NO_ROB = 389;
    static constexpr int32_t TEXT_NO_REVENGE = 390;
    static constexpr int32_t TEXT_NO_MONEY = 811;
    static constexpr int32_t TEXT_BUY = 1289;
    static constexpr int32_t ALERT_WIDTH = 370;
    static constexpr int32_t ALERT_HEIGHT = 200;

    PVPController();
    ~PVPController() override;

    std::string className() const override { return "PVPController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<PVPController>::endIfCurrent(this); }

    // Asks for the plunder state and its battle reports.
    void init();

    void send1900(int32_t kind);
    void send1901();
    // Robs a player (also the friend pop-up's plunder button).
    void send1902(int32_t accountId);
    // Asks for the result of the fight under way; nothing while none waits.
    void send1903();
    void send1904();
    // Takes revenge from a defence report; the report stays listed until the
    // server starts the fight, so a refused revenge loses nothing.
    void send1905(int32_t reportId);
    void send1906();
    // The main window's buy button: without a free rob, the purchase
    // confirmation once crystals and diamonds cover the price.
    void buyRob();
    // Marks every report read, here and on the server.
    void send1908();

    void handle1900(const std::shared_ptr<Socket::pvpCmd::SCMD1900>& msg);
    void handle1901();
    void handle1902(const std::shared_ptr<Socket::pvpCmd::SCMD1902>& msg);
    void handle1903(const std::shared_ptr<Socket::pvpCmd::SCMD1903>& msg);
    void handle1904(const std::shared_ptr<Socket::pvpCmd::SCMD1904>& msg);
    void handle1906(const std::shared_ptr<Socket::pvpCmd::SCMD1906>& msg);
    void handle1907(const std::shared_ptr<Socket::pvpCmd::SCMD1904Node>& msg);
    void handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& msg);
    void handleExitScene();

private:
    // The rob and revenge checks after the busy check: true when a free rob
    // lets the request go out now; else the refusal or the purchase offer.
    bool mayRob(int32_t noRobText);
    // Tip 811 when crystals and diamonds fall short of the price, else the
    // confirmation whose OK alone buys (1901).
    void offerPurchase();
    void onBuyAnswer(::common::uiComponents::CloseEvent* answer);

    // The defence report whose revenge waits for the server's fight.
    int32_t _revengeId = 0;
    runtime::Subscriptions mSubs;
    runtime::Subscriptions mAlerts;
};

}  // namespace Module::pvp::controller
