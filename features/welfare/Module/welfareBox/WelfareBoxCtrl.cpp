#include "features/welfare/Module/welfareBox/WelfareBoxCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::welfareBox {

namespace {

std::shared_ptr<WelfareBoxCtrl>& welfareBoxCtrlSlot() {
    static std::shared_ptr<WelfareBoxCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<WelfareBoxCtrl> WelfareBoxCtrl::getInstance() {
    auto& instance = welfareBoxCtrlSlot();
    if (!instance) instance = std::make_shared<WelfareBoxCtrl>();
    return instance;
}

void WelfareBoxCtrl::resetInstance() {
    auto& instance = welfareBoxCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

WelfareBoxCtrl::WelfareBoxCtrl() {
    if (welfareBoxCtrlSlot()) throw runtime::Error("WelfareBoxCtrl is a singleton!");
}

void WelfareBoxCtrl::disposeStatic() {
    auto instance = welfareBoxCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    welfareBoxCtrlSlot().reset();
}

}  // namespace Module::welfareBox
