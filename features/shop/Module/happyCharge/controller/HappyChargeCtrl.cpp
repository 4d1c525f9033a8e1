#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"

#include "services/common/BaseData/BaseInt.h"

namespace Module::happyCharge::controller {

HappyChargeCtrl::HappyChargeCtrl() = default;

void HappyChargeCtrl::requestAwardItem() { send(CMD_REWARD_ITEMS); }

void HappyChargeCtrl::initHappyCharge() {
    _Socket->sendMessage(CMD_RUNNING_REWARD, common::BaseData::Int8(2));
    _Socket->sendMessage(CMD_RUNNING_REWARD, common::BaseData::Int8(3));
}

}  // namespace Module::happyCharge::controller
