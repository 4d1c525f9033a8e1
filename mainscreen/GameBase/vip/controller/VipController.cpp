#include "mainscreen/GameBase/vip/controller/VipController.h"

#include "platform/runtime/lang/Error.h"

namespace GameBase::vip::controller {

namespace {

std::shared_ptr<VipController>& controllerSlot() {
    static std::shared_ptr<VipController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<VipController> VipController::getInstance() {
    auto& instance = controllerSlot();
    if (!instance) instance = std::make_shared<VipController>();
    return instance;
}

void VipController::resetInstance() {
    auto& instance = controllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

VipController::VipController() {
    if (controllerSlot()) throw runtime::Error("VipController is a singleton!");
}

void VipController::disposeStatic() {
    auto instance = controllerSlot();
    if (instance.get() != this) return;
    dispose();
    controllerSlot().reset();
}

}  // namespace GameBase::vip::controller
