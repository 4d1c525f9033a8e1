#include "features/boss/Module/bossAttack/control/BossAttackContentCtrl.h"

namespace Module::bossAttack::control {

BossAttackContentCtrl::BossAttackContentCtrl() = default;

}  // namespace Module::bossAttack::control
