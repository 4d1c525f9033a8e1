#include "features/hero/Module/YingLingNew/YLCailiao/controller/YLCailiaoCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::YLCailiao::controller {

namespace {

std::shared_ptr<YLCailiaoCtrl>& yLCailiaoCtrlSlot() {
    static std::shared_ptr<YLCailiaoCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLCailiaoCtrl> YLCailiaoCtrl::getInstance() {
    auto& instance = yLCailiaoCtrlSlot();
    if (!instance) instance = std::make_shared<YLCailiaoCtrl>();
    return instance;
}

void YLCailiaoCtrl::resetInstance() {
    auto& instance = yLCailiaoCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YLCailiaoCtrl::YLCailiaoCtrl() {
    if (yLCailiaoCtrlSlot()) throw runtime::Error("YLCailiaoCtrl is a singleton!");
}

void YLCailiaoCtrl::disposeStatic() {
    auto instance = yLCailiaoCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    yLCailiaoCtrlSlot().reset();
}

}  // namespace Module::YingLingNew::YLCailiao::controller
