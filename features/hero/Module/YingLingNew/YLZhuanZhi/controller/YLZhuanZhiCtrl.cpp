#include "features/hero/Module/YingLingNew/YLZhuanZhi/controller/YLZhuanZhiCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::YLZhuanZhi::controller {

namespace {

std::shared_ptr<YLZhuanZhiCtrl>& yLZhuanZhiCtrlSlot() {
    static std::shared_ptr<YLZhuanZhiCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLZhuanZhiCtrl> YLZhuanZhiCtrl::getInstance() {
    auto& instance = yLZhuanZhiCtrlSlot();
    if (!instance) instance = std::make_shared<YLZhuanZhiCtrl>();
    return instance;
}

void YLZhuanZhiCtrl::resetInstance() {
    auto& instance = yLZhuanZhiCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YLZhuanZhiCtrl::YLZhuanZhiCtrl() {
    if (yLZhuanZhiCtrlSlot()) throw runtime::Error("YLZhuanZhiCtrl is a singleton!");
}

void YLZhuanZhiCtrl::disposeStatic() {
    auto instance = yLZhuanZhiCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    yLZhuanZhiCtrlSlot().reset();
}

}  // namespace Module::YingLingNew::YLZhuanZhi::controller
