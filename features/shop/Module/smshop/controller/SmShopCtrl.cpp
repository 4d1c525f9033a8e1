#include "features/shop/Module/smshop/controller/SmShopCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::smshop::controller {

namespace {

std::shared_ptr<SmShopCtrl>& smShopCtrlSlot() {
    static std::shared_ptr<SmShopCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<SmShopCtrl> SmShopCtrl::getInstance() {
    auto& instance = smShopCtrlSlot();
    if (!instance) instance = std::make_shared<SmShopCtrl>();
    return instance;
}

void SmShopCtrl::resetInstance() {
    auto& instance = smShopCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

SmShopCtrl::SmShopCtrl() {
    if (smShopCtrlSlot()) throw runtime::Error("SmShopCtrl is a singleton!");
}

void SmShopCtrl::disposeStatic() {
    auto instance = smShopCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    smShopCtrlSlot().reset();
}

}  // namespace Module::smshop::controller
