#pragma once
// The stamina purchase: asks the server for the terms (2502), shows the one
// confirmation alert its answer calls for, buys (2503) only when the player
// confirms, and offers the recharge page when diamonds or purchases run out.
//
// The alert box and the VIP level belong to later libraries (the UI library, the
// main screen), asked through EnergyBuyMgrUiAsks and EnergyBuyMgrVipAsks.
// Without them no alert shows and the VIP level counts as 0.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/GameBase/GameMain/Model/EnergyBuyMgrUiAsks.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/ISocket.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::economyCmd {
class SCMD2502;
}

namespace GameBase::GameMain::Model {

class EnergyBuyMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(EnergyBuyMgr, Ref, GetInstance, Account)
public:
    static constexpr uint32_t CMD_TERMS = 2502;
    static constexpr uint32_t CMD_BUY = 2503;
    // Alert buttons, as the UI library numbers them.
    static constexpr int32_t ALERT_OK = 4;
    static constexpr int32_t ALERT_CANCEL = 8;
    static constexpr double ALERT_WIDTH = 370;
    static constexpr double ALERT_HEIGHT = 200;
    // Opens the recharge page of the welfare content area.
    static constexpr const char* EVENT_SHOW_RECHARGE = "evt_show_content_5";
    static constexpr int32_t RECHARGE_PAGE_KEY = 46;
    static constexpr int32_t SYS_VALUE_STAMINA = 112;
    static constexpr const char* STAMINA_PLACEHOLDER = "100";
    static constexpr const char* LOG_GO_CHARGE = "前往充值";
    static constexpr const char* LOG_BOUGHT = "购买体力成功";
    // Texts of the table, in the order the alerts use them.
    static constexpr int32_t TEXT_NO_DIAMOND = 1138;
    static constexpr int32_t TEXT_NO_DIAMOND_OK = 1139;
    static constexpr int32_t TEXT_NO_DIAMOND_CANCEL = 1140;
    static constexpr int32_t TEXT_HAS_ENERGY = 1141;
    static constexpr int32_t TEXT_HAS_ENERGY_TAIL = 1142;
    static constexpr int32_t TEXT_NO_ENERGY = 1143;
    static constexpr int32_t TEXT_NO_ENERGY_TAIL = 1144;
    static constexpr int32_t TEXT_NO_TIME_VIP = 1145;
    static constexpr int32_t TEXT_NO_TIME_VIP_TAIL = 1146;
    static constexpr int32_t TEXT_NO_TIME_MORE = 1147;
    static constexpr int32_t TEXT_NO_TIME_MORE_MID = 1148;
    static constexpr int32_t TEXT_NO_TIME_MORE_TAIL = 1149;
    static constexpr int32_t TEXT_NO_TIME_OK = 1150;
    static constexpr int32_t TEXT_NO_TIME_CANCEL = 1151;
    static constexpr int32_t TEXT_NO_TIME_NO_CHARGE = 1152;
    static constexpr int32_t TEXT_SHORT = 1153;
    static constexpr int32_t TEXT_SHORT_TAIL = 1154;

    using AlertClose = EnergyBuyMgrUiAsks::AlertClose;
    using CloseHandler = EnergyBuyMgrUiAsks::CloseHandler;

    EnergyBuyMgr();
    ~EnergyBuyMgr() override;
    std::string className() const override { return "EnergyBuyMgr"; }

    void dispose() override;
    virtual void AddSocketListener();
    // Shows the alert of an answer 2502 (null: nothing).
    virtual void Handler2502(const std::shared_ptr<Socket::economyCmd::SCMD2502>& message);
    virtual void GoCharge(const AlertClose* event);
    virtual void OnRealBuy(const AlertClose* event);
    virtual void Handler2503();
    // Asks for the terms of a purchase.
    virtual void TryBuyEnergy();
    // Buys; only a confirmed alert calls it.
    virtual void RealBuyEnergy();
    // While set, an answer 2502 shows the short-of-stamina offer.
    virtual void setClientKnowNotEnoughEnergy(bool flag);

    bool notEnoughEnergy() const { return _notEnoughEnergy; }
    bool exitNoEnergyAlert() const { return _exitNoEnergyAlert; }

protected:
    std::shared_ptr<MVCBase::ISocket> _Socket;
    bool _notEnoughEnergy = false;
    bool _exitNoEnergyAlert = false;

private:
    void alert(const std::string& text, int32_t flags, CloseHandler onClose, bool modal,
               const runtime::Value& labels = runtime::Value::null());
    CloseHandler bound(void (EnergyBuyMgr::*handler)(const AlertClose*));

    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::GameMain::Model
