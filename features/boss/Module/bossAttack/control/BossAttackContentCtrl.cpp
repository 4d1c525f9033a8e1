#include "features/boss/Module/bossAttack/control/BossAttackContentCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::bossAttack::control {

namespace {

std::shared_ptr<BossAttackContentCtrl>& bossAttackContentCtrlSlot() {
    static std::shared_ptr<BossAttackContentCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<BossAttackContentCtrl> BossAttackContentCtrl::getInstance() {
    auto& instance = bossAttackContentCtrlSlot();
    if (!instance) instance = std::make_shared<BossAttackContentCtrl>();
    return instance;
}

void BossAttackContentCtrl::resetInstance() {
    auto& instance = bossAttackContentCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

BossAttackContentCtrl::BossAttackContentCtrl() {
    if (bossAttackContentCtrlSlot()) throw runtime::Error("BossAttackContentCtrl is a singleton!");
}

void BossAttackContentCtrl::disposeStatic() {
    auto instance = bossAttackContentCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    bossAttackContentCtrlSlot().reset();
}

}  // namespace Module::bossAttack::control
