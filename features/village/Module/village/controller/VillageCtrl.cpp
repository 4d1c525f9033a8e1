#include "features/village/Module/village/controller/VillageCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::village::controller {

namespace {

std::shared_ptr<VillageCtrl>& villageCtrlSlot() {
    static std::shared_ptr<VillageCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<VillageCtrl> VillageCtrl::getInstance() {
    auto& instance = villageCtrlSlot();
    if (!instance) instance = std::make_shared<VillageCtrl>();
    return instance;
}

void VillageCtrl::resetInstance() {
    auto& instance = villageCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

VillageCtrl::VillageCtrl() {
    if (villageCtrlSlot()) throw runtime::Error("VillageCtrl is a singleton!");
}

void VillageCtrl::disposeStatic() {
    auto instance = villageCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    villageCtrlSlot().reset();
}

}  // namespace Module::village::controller
