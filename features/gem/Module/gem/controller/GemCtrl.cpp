#include "features/gem/Module/gem/controller/GemCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::gem::controller {

namespace {

std::shared_ptr<GemCtrl>& gemCtrlSlot() {
    static std::shared_ptr<GemCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<GemCtrl> GemCtrl::getInstance() {
    auto& instance = gemCtrlSlot();
    if (!instance) instance = std::make_shared<GemCtrl>();
    return instance;
}

void GemCtrl::resetInstance() {
    auto& instance = gemCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

GemCtrl::GemCtrl() {
    if (gemCtrlSlot()) throw runtime::Error("GemCtrl is a singleton!");
}

void GemCtrl::disposeStatic() {
    auto instance = gemCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    gemCtrlSlot().reset();
}

}  // namespace Module::gem::controller
