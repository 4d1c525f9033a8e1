#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::Fairy::controller {

namespace {

std::shared_ptr<FairyCtrl>& fairyCtrlSlot() {
    static std::shared_ptr<FairyCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<FairyCtrl> FairyCtrl::getInstance() {
    auto& instance = fairyCtrlSlot();
    if (!instance) instance = std::make_shared<FairyCtrl>();
    return instance;
}

void FairyCtrl::resetInstance() {
    auto& instance = fairyCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

FairyCtrl::FairyCtrl() {
    if (fairyCtrlSlot()) throw runtime::Error("FairyCtrl is a singleton!");
}

void FairyCtrl::disposeStatic() {
    auto instance = fairyCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    fairyCtrlSlot().reset();
}

}  // namespace Module::Fairy::controller
