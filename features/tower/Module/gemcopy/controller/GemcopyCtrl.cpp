#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::gemcopy::controller {

namespace {

std::shared_ptr<GemcopyCtrl>& gemcopyCtrlSlot() {
    static std::shared_ptr<GemcopyCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<GemcopyCtrl> GemcopyCtrl::getInstance() {
    auto& instance = gemcopyCtrlSlot();
    if (!instance) instance = std::make_shared<GemcopyCtrl>();
    return instance;
}

void GemcopyCtrl::resetInstance() {
    auto& instance = gemcopyCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

GemcopyCtrl::GemcopyCtrl() {
    if (gemcopyCtrlSlot()) throw runtime::Error("GemcopyCtrl is a singleton!");
}

void GemcopyCtrl::disposeStatic() {
    auto instance = gemcopyCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    gemcopyCtrlSlot().reset();
}

void GemcopyCtrl::reqAutoInfo() { send(CMD_AUTO_BATTLE); }

}  // namespace Module::gemcopy::controller
