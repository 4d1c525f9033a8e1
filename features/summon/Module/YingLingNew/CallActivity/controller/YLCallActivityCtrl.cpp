#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::CallActivity::controller {

namespace {

std::shared_ptr<YLCallActivityCtrl>& yLCallActivityCtrlSlot() {
    static std::shared_ptr<YLCallActivityCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLCallActivityCtrl> YLCallActivityCtrl::instance() {
    auto& instance = yLCallActivityCtrlSlot();
    if (!instance) instance = std::make_shared<YLCallActivityCtrl>();
    return instance;
}

void YLCallActivityCtrl::resetInstance() {
    auto& instance = yLCallActivityCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YLCallActivityCtrl::YLCallActivityCtrl() {
    if (yLCallActivityCtrlSlot()) throw runtime::Error("YLCallActivityCtrl is a singleton!");
}

void YLCallActivityCtrl::disposeStatic() {
    auto instance = yLCallActivityCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    yLCallActivityCtrlSlot().reset();
}

}  // namespace Module::YingLingNew::CallActivity::controller
