#include "features/hero/Module/YingLingNew/SelectHelper/controller/YLSelectCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::SelectHelper::controller {

namespace {

std::shared_ptr<YLSelectCtrl>& yLSelectCtrlSlot() {
    static std::shared_ptr<YLSelectCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLSelectCtrl> YLSelectCtrl::getInstance() {
    auto& instance = yLSelectCtrlSlot();
    if (!instance) instance = std::make_shared<YLSelectCtrl>();
    return instance;
}

void YLSelectCtrl::resetInstance() {
    auto& instance = yLSelectCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YLSelectCtrl::YLSelectCtrl() {
    if (yLSelectCtrlSlot()) throw runtime::Error("YLSelectCtrl is a singleton!");
}

void YLSelectCtrl::disposeStatic() {
    auto instance = yLSelectCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    yLSelectCtrlSlot().reset();
}

}  // namespace Module::YingLingNew::SelectHelper::controller
