#include "features/guide/Module/raiders/Controler/RaidersCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::raiders::Controler {

namespace {

std::shared_ptr<RaidersCtrl>& raidersCtrlSlot() {
    static std::shared_ptr<RaidersCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<RaidersCtrl> RaidersCtrl::getInstance() {
    auto& instance = raidersCtrlSlot();
    if (!instance) instance = std::make_shared<RaidersCtrl>();
    return instance;
}

void RaidersCtrl::resetInstance() {
    auto& instance = raidersCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

RaidersCtrl::RaidersCtrl() {
    if (raidersCtrlSlot()) throw runtime::Error("RaidersCtrl is a singleton!");
}

void RaidersCtrl::disposeStatic() {
    auto instance = raidersCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    raidersCtrlSlot().reset();
}

}  // namespace Module::raiders::Controler
