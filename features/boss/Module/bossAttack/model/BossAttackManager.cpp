#include "features/boss/Module/bossAttack/model/BossAttackManager.h"

namespace Module::bossAttack::model {

BossAttackManager::BossAttackManager() = default;

}  // namespace Module::bossAttack::model
