#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"

#include "platform/runtime/lang/Error.h"
#include "services/common/BaseData/BaseInt.h"

namespace Module::happyCharge::controller {

namespace {

std::shared_ptr<HappyChargeCtrl>& happyChargeCtrlSlot() {
    static std::shared_ptr<HappyChargeCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<HappyChargeCtrl> HappyChargeCtrl::getInstance() {
    auto& instance = happyChargeCtrlSlot();
    if (!instance) instance = std::make_shared<HappyChargeCtrl>();
    return instance;
}

void HappyChargeCtrl::resetInstance() {
    auto& instance = happyChargeCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

HappyChargeCtrl::HappyChargeCtrl() {
    if (happyChargeCtrlSlot()) throw runtime::Error("HappyChargeCtrl is a singleton!");
}

void HappyChargeCtrl::disposeStatic() {
    auto instance = happyChargeCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    happyChargeCtrlSlot().reset();
}

void HappyChargeCtrl::requestAwardItem() { send(CMD_REWARD_ITEMS); }

void HappyChargeCtrl::initHappyCharge() {
    _Socket->sendMessage(CMD_RUNNING_REWARD, common::BaseData::Int8(2));
    _Socket->sendMessage(CMD_RUNNING_REWARD, common::BaseData::Int8(3));
}

}  // namespace Module::happyCharge::controller
