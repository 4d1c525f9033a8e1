#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::YLSeeOther::controller {

namespace {

std::shared_ptr<YLSeeOtherCtrl>& yLSeeOtherCtrlSlot() {
    static std::shared_ptr<YLSeeOtherCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLSeeOtherCtrl> YLSeeOtherCtrl::getInstance() {
    auto& instance = yLSeeOtherCtrlSlot();
    if (!instance) instance = std::make_shared<YLSeeOtherCtrl>();
    return instance;
}

void YLSeeOtherCtrl::resetInstance() {
    auto& instance = yLSeeOtherCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YLSeeOtherCtrl::YLSeeOtherCtrl() {
    if (yLSeeOtherCtrlSlot()) throw runtime::Error("YLSeeOtherCtrl is a singleton!");
}

void YLSeeOtherCtrl::disposeStatic() {
    auto instance = yLSeeOtherCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    yLSeeOtherCtrlSlot().reset();
}

}  // namespace Module::YingLingNew::YLSeeOther::controller
