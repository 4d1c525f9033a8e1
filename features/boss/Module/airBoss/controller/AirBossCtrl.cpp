#include "features/boss/Module/airBoss/controller/AirBossCtrl.h"

namespace Module::airBoss::controller {

AirBossCtrl::AirBossCtrl() = default;

}  // namespace Module::airBoss::controller
