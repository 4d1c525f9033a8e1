#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::Ziliao::controller {

namespace {

std::shared_ptr<YLZiLiaoCtrl>& yLZiLiaoCtrlSlot() {
    static std::shared_ptr<YLZiLiaoCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLZiLiaoCtrl> YLZiLiaoCtrl::getInstance() {
    auto& instance = yLZiLiaoCtrlSlot();
    if (!instance) instance = std::make_shared<YLZiLiaoCtrl>();
    return instance;
}

void YLZiLiaoCtrl::resetInstance() {
    auto& instance = yLZiLiaoCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YLZiLiaoCtrl::YLZiLiaoCtrl() {
    if (yLZiLiaoCtrlSlot()) throw runtime::Error("YLZiLiaoCtrl is a singleton!");
}

void YLZiLiaoCtrl::disposeStatic() {
    auto instance = yLZiLiaoCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    yLZiLiaoCtrlSlot().reset();
}

}  // namespace Module::YingLingNew::Ziliao::controller
