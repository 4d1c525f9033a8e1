#include "features/gem/Module/treasure/controller/TreasureCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::treasure::controller {

namespace {

std::shared_ptr<TreasureCtrl>& treasureCtrlSlot() {
    static std::shared_ptr<TreasureCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<TreasureCtrl> TreasureCtrl::getInstance() {
    auto& instance = treasureCtrlSlot();
    if (!instance) instance = std::make_shared<TreasureCtrl>();
    return instance;
}

void TreasureCtrl::resetInstance() {
    auto& instance = treasureCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

TreasureCtrl::TreasureCtrl() {
    if (treasureCtrlSlot()) throw runtime::Error("TreasureCtrl is a singleton!");
}

void TreasureCtrl::disposeStatic() {
    auto instance = treasureCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    treasureCtrlSlot().reset();
}

}  // namespace Module::treasure::controller
