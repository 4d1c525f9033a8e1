/*
 * Installs the boss features' steps in MainHooks, each a small lambda under a string name, so the
 * caller of a step needs to know the name and not the class behind it. The lambdas fetch their
 * singletons in their own bodies, so an instance is looked up when a step runs.
 */
#include "features/boss/Module/bosstest/MainScreenSteps.h"

#include "features/boss/Module/airBoss/controller/AirBossCtrl.h"
#include "features/boss/Module/bossAttack/control/BossAttackContentCtrl.h"
#include "features/boss/Module/bossAttack/control/BossAttackController.h"
#include "features/boss/Module/bossAttack/model/BossAttackManager.h"
#include "features/boss/Module/bosstest/controler/BossControler.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/boss/Module/bosstest/reuqest/BossRequest.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::bosstest {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // The step's whole work is to obtain the instance; the result is dropped.
    MainHooks::install("BossAttackContentCtrl",
                       [] { Module::bossAttack::control::BossAttackContentCtrl::getInstance(); });
    // Running this step again is harmless, since onRegist returns early while registered.
    MainHooks::install("BossControler", [] { controler::BossControler::instance()->onRegist(); });
    // This dispose is a reset between data loads, not an end: the singleton stays in use and keeps
    // its values until new replies replace them.
    MainHooks::install("BossAttackManager.dispose",
                       [] { Module::bossAttack::model::BossAttackManager::getInstance()->dispose(); });
    MainHooks::install("BossProxy.dispose", [] { model::BossProxy::instance()->dispose(); });
    MainHooks::install("BossAttackController.init",
                       [] { Module::bossAttack::control::BossAttackController::getInstance()->init(); });
    MainHooks::install("BossRequest.isOpenNewRequest", [] { reuqest::BossRequest::instance()->isOpenNewRequest(); });
    MainHooks::install("AirBossCtrl", [] { Module::airBoss::controller::AirBossCtrl::getInstance(); });
}

}  // namespace Module::bosstest
