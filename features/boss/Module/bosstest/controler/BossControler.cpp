#include "features/boss/Module/bosstest/controler/BossControler.h"

namespace Module::bosstest::controler {

BossControler::BossControler() = default;

void BossControler::onRegist() { mRegistered = true; }

}  // namespace Module::bosstest::controler
