#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::Welfare::controller {

namespace {

std::shared_ptr<WelfareCtrl>& welfareCtrlSlot() {
    static std::shared_ptr<WelfareCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<WelfareCtrl> WelfareCtrl::getInstance() {
    auto& instance = welfareCtrlSlot();
    if (!instance) instance = std::make_shared<WelfareCtrl>();
    return instance;
}

void WelfareCtrl::resetInstance() {
    auto& instance = welfareCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

WelfareCtrl::WelfareCtrl() {
    if (welfareCtrlSlot()) throw runtime::Error("WelfareCtrl is a singleton!");
}

void WelfareCtrl::disposeStatic() {
    auto instance = welfareCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    welfareCtrlSlot().reset();
}

}  // namespace Module::Welfare::controller
