#include "features/boss/Module/bossAttack/control/BossAttackController.h"

#include "services/common/BaseData/BaseInt.h"

namespace Module::bossAttack::control {

BossAttackController::BossAttackController() = default;

void BossAttackController::init() {
    _Socket->sendMessage(CMD_OPEN_BOSSES, common::BaseData::Int8(0));
    _Socket->sendMessage(CMD_COOL_DOWN, common::BaseData::Int8(0));
}

void BossAttackController::sendBossInfoRequest(int32_t bossId) { _Socket->sendMessage(CMD_BOSS_INFO, bossId); }

}  // namespace Module::bossAttack::control
