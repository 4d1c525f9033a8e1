#include "features/arena/Module/pvp/controller/PVPContentCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::pvp::controller {

namespace {

std::shared_ptr<PVPContentCtrl>& pVPContentCtrlSlot() {
    static std::shared_ptr<PVPContentCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<PVPContentCtrl> PVPContentCtrl::getInstance() {
    auto& instance = pVPContentCtrlSlot();
    if (!instance) instance = std::make_shared<PVPContentCtrl>();
    return instance;
}

void PVPContentCtrl::resetInstance() {
    auto& instance = pVPContentCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

PVPContentCtrl::PVPContentCtrl() {
    if (pVPContentCtrlSlot()) throw runtime::Error("PVPContentCtrl is a singleton!");
}

void PVPContentCtrl::disposeStatic() {
    auto instance = pVPContentCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    pVPContentCtrlSlot().reset();
}

}  // namespace Module::pvp::controller
