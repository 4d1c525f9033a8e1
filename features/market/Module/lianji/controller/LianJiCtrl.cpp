#include "features/market/Module/lianji/controller/LianJiCtrl.h"

#include "platform/runtime/lang/Error.h"
#include "services/common/BaseData/BaseInt.h"

namespace Module::lianji::controller {

namespace {

std::shared_ptr<LianJiCtrl>& lianJiCtrlSlot() {
    static std::shared_ptr<LianJiCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<LianJiCtrl> LianJiCtrl::getInstance() {
    auto& instance = lianJiCtrlSlot();
    if (!instance) instance = std::make_shared<LianJiCtrl>();
    return instance;
}

void LianJiCtrl::resetInstance() {
    auto& instance = lianJiCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

LianJiCtrl::LianJiCtrl() {
    if (lianJiCtrlSlot()) throw runtime::Error("LianJiCtrl is a singleton!");
}

void LianJiCtrl::disposeStatic() {
    auto instance = lianJiCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    lianJiCtrlSlot().reset();
}

void LianJiCtrl::requestLianJiInfo() { _Socket->sendMessage(CMD_ALCHEMY_STATE, common::BaseData::Int8(0)); }

}  // namespace Module::lianji::controller
