#include "features/boss/Module/bossAttack/model/BossAttackManager.h"

#include "platform/runtime/lang/Error.h"

namespace Module::bossAttack::model {

namespace {

std::shared_ptr<BossAttackManager>& bossAttackManagerSlot() {
    static std::shared_ptr<BossAttackManager> instance;
    return instance;
}

}  // namespace

std::shared_ptr<BossAttackManager> BossAttackManager::getInstance() {
    auto& instance = bossAttackManagerSlot();
    if (!instance) instance = std::make_shared<BossAttackManager>();
    return instance;
}

void BossAttackManager::resetInstance() {
    auto& instance = bossAttackManagerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

BossAttackManager::BossAttackManager() {
    if (bossAttackManagerSlot()) throw runtime::Error("BossAttackManager is a singleton!");
}

}  // namespace Module::bossAttack::model
