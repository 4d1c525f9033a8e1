#pragma once
// The recharge rewards' controller: asks for the reward rows (4104) and the
// progress per tier type (4102, a bare 8-bit type), claims a tier (4103),
// hands the answers to the model, opens the first-recharge (98), cumulative
// recharge (99) and consumption (100) pages from the view pool and gives them
// back once closed, keeps tab 98 of the recharge-reward content page in step
// with the first-recharge flag, sends the claimable counts as tab badges while
// their activity runs, and passes a gift pack's contents on to the open page.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Socket::itemCmd {
class SCMD1299Info;
}
namespace Socket::welfareCmd {
class SCMD4102;
class SCMD4104;
}  // namespace Socket::welfareCmd
namespace Module::happyCharge::model {
class HappyChargeMgr;
}
namespace Module::happyCharge::view {
class DoubleChargeView;
class RunningChargeView;
class RunningConsumptionView;
}  // namespace Module::happyCharge::view

namespace Module::happyCharge::controller {

class HappyChargeCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(HappyChargeCtrl, Shared, getInstance, Account)
public:
    using Contents = std::vector<std::shared_ptr<Socket::itemCmd::SCMD1299Info>>;

    static constexpr int32_t CMD_REWARD_ITEMS = 4104;
    static constexpr int32_t CMD_RUNNING_REWARD = 4102;
    static constexpr int32_t CMD_GET_AWARD = 4103;
    // Raised on the bus after every progress message; no payload.
    static constexpr const char* EVT_HAPPYCHARGE_CHANGE = "evt_happycharge_change";
    // The recharge-reward content page and its first-recharge tab's label.
    static constexpr int32_t CONTENT_TYPE = 37;
    static constexpr int32_t TEXT_FIRST_TAB = 535;
    // The welfare activities of the cumulative recharge and consumption.
    static constexpr int32_t ACTIVITY_RUNNING_CHARGE = 33;
    static constexpr int32_t ACTIVITY_RUNNING_CONSUMPTION = 34;

    HappyChargeCtrl();
    ~HappyChargeCtrl() override;

    std::string className() const override { return "HappyChargeCtrl"; }

    // Asks for the progress of both tier types.
    void initHappyCharge();
    // Asks for every reward row.
    void requestAwardItem();
    void requestAwardInfo(int32_t type);
    // The level comes first; the message carries the type first.
    void requestGetAward(int32_t lev, int32_t type);
    // A gift pack's contents for the open page of that type; dropped when it is closed.
    void setChargeLibaoContent(const Contents& list);
    void setConsumptionLibaoContent(const Contents& list);

    void awardInfoReturn(const std::shared_ptr<Socket::welfareCmd::SCMD4102>& msg);
    void handler4104(const std::shared_ptr<Socket::welfareCmd::SCMD4104>& msg);
    void updateTabView();
    void showDoubleView();
    void showRChargeView();
    void showRConsumptionView();

    const std::shared_ptr<view::DoubleChargeView>& doubleView() const { return _doubleView.page(); }
    const std::shared_ptr<view::RunningChargeView>& rChargeView() const { return _rChagreView.page(); }
    const std::shared_ptr<view::RunningConsumptionView>& rConsumptionView() const { return _rConsumptionView.page(); }

    // The three pages, not pooled.
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<HappyChargeCtrl>::endIfCurrent(this); }
    void dispose() override;

private:
    using PopKey = GameBase::WindowMgr::model::PopKey;
    void addGameListeners();

    std::shared_ptr<model::HappyChargeMgr> _hcMgr;
    GameBase::Main::model::PooledPage<view::DoubleChargeView> _doubleView{PopKey::UI_DOUBLE_CHARGE};
    GameBase::Main::model::PooledPage<view::RunningChargeView> _rChagreView{PopKey::UI_RUNNING_CHARGE};
    GameBase::Main::model::PooledPage<view::RunningConsumptionView> _rConsumptionView{PopKey::UI_RUNNING_CONSUMPTION};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::happyCharge::controller
