#include "features/hero/Module/YingLingNew/YLCompose/controller/YLCPCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::YLCompose::controller {

namespace {

std::shared_ptr<YLCPCtrl>& yLCPCtrlSlot() {
    static std::shared_ptr<YLCPCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLCPCtrl> YLCPCtrl::getInstance() {
    auto& instance = yLCPCtrlSlot();
    if (!instance) instance = std::make_shared<YLCPCtrl>();
    return instance;
}

void YLCPCtrl::resetInstance() {
    auto& instance = yLCPCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YLCPCtrl::YLCPCtrl() {
    if (yLCPCtrlSlot()) throw runtime::Error("YLCPCtrl is a singleton!");
}

void YLCPCtrl::disposeStatic() {
    auto instance = yLCPCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    yLCPCtrlSlot().reset();
}

}  // namespace Module::YingLingNew::YLCompose::controller
