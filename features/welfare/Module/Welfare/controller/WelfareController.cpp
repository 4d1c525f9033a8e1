#include "features/welfare/Module/Welfare/controller/WelfareController.h"

#include "platform/runtime/lang/Error.h"

namespace Module::Welfare::controller {

namespace {

std::shared_ptr<WelfareController>& welfareControllerSlot() {
    static std::shared_ptr<WelfareController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<WelfareController> WelfareController::getInstance() {
    auto& instance = welfareControllerSlot();
    if (!instance) instance = std::make_shared<WelfareController>();
    return instance;
}

void WelfareController::resetInstance() {
    auto& instance = welfareControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

WelfareController::WelfareController() {
    if (welfareControllerSlot()) throw runtime::Error("WelfareController is a singleton!");
}

void WelfareController::disposeStatic() {
    auto instance = welfareControllerSlot();
    if (instance.get() != this) return;
    dispose();
    welfareControllerSlot().reset();
}

}  // namespace Module::Welfare::controller
