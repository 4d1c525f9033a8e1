#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"

#include "net/Socket/ylhouse/CCMD4900.h"
#include "net/Socket/ylhouse/CCMD4901.h"
#include "platform/runtime/lang/Error.h"

namespace Module::huizhangcopy::controller {

namespace {

std::shared_ptr<HZCopyCtrl>& hZCopyCtrlSlot() {
    static std::shared_ptr<HZCopyCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<HZCopyCtrl> HZCopyCtrl::getInstance() {
    auto& instance = hZCopyCtrlSlot();
    if (!instance) instance = std::make_shared<HZCopyCtrl>();
    return instance;
}

void HZCopyCtrl::resetInstance() {
    auto& instance = hZCopyCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

HZCopyCtrl::HZCopyCtrl() {
    if (hZCopyCtrlSlot()) throw runtime::Error("HZCopyCtrl is a singleton!");
}

void HZCopyCtrl::disposeStatic() {
    auto instance = hZCopyCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    hZCopyCtrlSlot().reset();
}

void HZCopyCtrl::toGetTimeAndCD() { send(std::make_shared<Socket::ylhouse::CCMD4900>()); }

void HZCopyCtrl::toGetYingLingDianInfo() { send(std::make_shared<Socket::ylhouse::CCMD4901>()); }

}  // namespace Module::huizhangcopy::controller
