#include "features/boss/Module/airBoss/controller/AirBossCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::airBoss::controller {

namespace {

std::shared_ptr<AirBossCtrl>& airBossCtrlSlot() {
    static std::shared_ptr<AirBossCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<AirBossCtrl> AirBossCtrl::getInstance() {
    auto& instance = airBossCtrlSlot();
    if (!instance) instance = std::make_shared<AirBossCtrl>();
    return instance;
}

void AirBossCtrl::resetInstance() {
    auto& instance = airBossCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

AirBossCtrl::AirBossCtrl() {
    if (airBossCtrlSlot()) throw runtime::Error("AirBossCtrl is a singleton!");
}

void AirBossCtrl::disposeStatic() {
    auto instance = airBossCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    airBossCtrlSlot().reset();
}

}  // namespace Module::airBoss::controller
