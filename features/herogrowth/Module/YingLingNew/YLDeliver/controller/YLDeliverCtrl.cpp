#include "features/herogrowth/Module/YingLingNew/YLDeliver/controller/YLDeliverCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::YLDeliver::controller {

namespace {

std::shared_ptr<YLDeliverCtrl>& yLDeliverCtrlSlot() {
    static std::shared_ptr<YLDeliverCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLDeliverCtrl> YLDeliverCtrl::getInstance() {
    auto& instance = yLDeliverCtrlSlot();
    if (!instance) instance = std::make_shared<YLDeliverCtrl>();
    return instance;
}

void YLDeliverCtrl::resetInstance() {
    auto& instance = yLDeliverCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YLDeliverCtrl::YLDeliverCtrl() {
    if (yLDeliverCtrlSlot()) throw runtime::Error("YLDeliverCtrl is a singleton!");
}

void YLDeliverCtrl::disposeStatic() {
    auto instance = yLDeliverCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    yLDeliverCtrlSlot().reset();
}

}  // namespace Module::YingLingNew::YLDeliver::controller
