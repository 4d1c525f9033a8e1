#include "features/codex/Module/yingLingShare/controller/YingLingShareController.h"

#include "platform/runtime/lang/Error.h"

namespace Module::yingLingShare::controller {

namespace {

std::shared_ptr<YingLingShareController>& yingLingShareControllerSlot() {
    static std::shared_ptr<YingLingShareController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YingLingShareController> YingLingShareController::getInstance() {
    auto& instance = yingLingShareControllerSlot();
    if (!instance) instance = std::make_shared<YingLingShareController>();
    return instance;
}

void YingLingShareController::resetInstance() {
    auto& instance = yingLingShareControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YingLingShareController::YingLingShareController() {
    if (yingLingShareControllerSlot()) throw runtime::Error("YingLingShareController is a singleton!");
}

void YingLingShareController::disposeStatic() {
    auto instance = yingLingShareControllerSlot();
    if (instance.get() != this) return;
    dispose();
    yingLingShareControllerSlot().reset();
}

}  // namespace Module::yingLingShare::controller
