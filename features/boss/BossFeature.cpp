// The boss feature's module: what it installs at start-up.
#include "features/boss/Module/airBoss/controller/AirBossCtrl.h"
#include "features/boss/Module/bossAttack/control/BossAttackContentCtrl.h"
#include "features/boss/Module/bossAttack/control/BossAttackController.h"
#include "features/boss/Module/bossAttack/model/BossAttackManager.h"
#include "features/boss/Module/bosstest/controler/BossControler.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/boss/Module/bosstest/reuqest/BossRequest.h"
#include "features/boss/visits/BossStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::bosstest {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::BossAttackContentCtrl,
                       [] { Module::bossAttack::control::BossAttackContentCtrl::getInstance(); });
    MainHooks::install(MainStep::BossControler, [] { controler::BossControler::instance()->onRegist(); });
    MainHooks::install(MainStep::BossAttackManager_dispose,
                       [] { Module::bossAttack::model::BossAttackManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::BossProxy_dispose, [] { model::BossProxy::instance()->dispose(); });
    MainHooks::install(MainStep::BossAttackController_init,
                       [] { Module::bossAttack::control::BossAttackController::getInstance()->init(); });
    MainHooks::install(MainStep::BossRequest_isOpenNewRequest,
                       [] { reuqest::BossRequest::instance()->isOpenNewRequest(); });
    MainHooks::install(MainStep::AirBossCtrl, [] { Module::airBoss::controller::AirBossCtrl::getInstance(); });
}

}  // namespace
}  // namespace Module::bosstest

VELMORA_FEATURE_MODULE(boss) {
    Module::bosstest::installMainScreenSteps();
    Module::bosstest::visits::addTourStops();
}
