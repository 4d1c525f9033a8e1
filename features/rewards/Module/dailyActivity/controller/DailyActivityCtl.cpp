#include "features/rewards/Module/dailyActivity/controller/DailyActivityCtl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::dailyActivity::controller {

namespace {

std::shared_ptr<DailyActivityCtl>& dailyActivityCtlSlot() {
    static std::shared_ptr<DailyActivityCtl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<DailyActivityCtl> DailyActivityCtl::instance() {
    auto& instance = dailyActivityCtlSlot();
    if (!instance) instance = std::make_shared<DailyActivityCtl>();
    return instance;
}

void DailyActivityCtl::resetInstance() {
    auto& instance = dailyActivityCtlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

DailyActivityCtl::DailyActivityCtl() {
    if (dailyActivityCtlSlot()) throw runtime::Error("DailyActivityCtl is a singleton!");
}

void DailyActivityCtl::disposeStatic() {
    auto instance = dailyActivityCtlSlot();
    if (instance.get() != this) return;
    dispose();
    dailyActivityCtlSlot().reset();
}

}  // namespace Module::dailyActivity::controller
