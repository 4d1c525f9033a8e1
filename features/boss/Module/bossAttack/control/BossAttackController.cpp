#include "features/boss/Module/bossAttack/control/BossAttackController.h"

#include "platform/runtime/lang/Error.h"
#include "services/common/BaseData/BaseInt.h"

namespace Module::bossAttack::control {

namespace {

std::shared_ptr<BossAttackController>& bossAttackControllerSlot() {
    static std::shared_ptr<BossAttackController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<BossAttackController> BossAttackController::getInstance() {
    auto& instance = bossAttackControllerSlot();
    if (!instance) instance = std::make_shared<BossAttackController>();
    return instance;
}

void BossAttackController::resetInstance() {
    auto& instance = bossAttackControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

BossAttackController::BossAttackController() {
    if (bossAttackControllerSlot()) throw runtime::Error("BossAttackController is a singleton!");
}

void BossAttackController::disposeStatic() {
    auto instance = bossAttackControllerSlot();
    if (instance.get() != this) return;
    dispose();
    bossAttackControllerSlot().reset();
}

void BossAttackController::init() {
    _Socket->sendMessage(CMD_OPEN_BOSSES, common::BaseData::Int8(0));
    _Socket->sendMessage(CMD_COOL_DOWN, common::BaseData::Int8(0));
}

void BossAttackController::sendBossInfoRequest(int32_t bossId) { _Socket->sendMessage(CMD_BOSS_INFO, bossId); }

}  // namespace Module::bossAttack::control
