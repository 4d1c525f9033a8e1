// The boss feature's module: what it installs at start-up.
#include "battle/GameBase/MinorFight/controller/MinorControllerBossAsks.h"
#include "features/boss/Module/airBoss/controller/AirBossCtrl.h"
#include "features/boss/Module/airBoss/model/AirBossManager.h"
#include "features/boss/Module/bossAttack/control/BossAttackContentCtrl.h"
#include "features/boss/Module/bossAttack/control/BossAttackController.h"
#include "features/boss/Module/bossAttack/model/BossAttackManager.h"
#include "features/boss/Module/bosstest/controler/BossControler.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/boss/Module/bosstest/reuqest/BossRequest.h"
#include "features/boss/visits/BossStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/Main/view/MainViewBossAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageBossAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::bosstest {
namespace {

// Puts a callback behind each boss step of the main screen. The singletons are looked up inside
// the callbacks, so installing the steps touches none of them.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The returned instance is dropped: looking it up is the whole step, as with AirBossCtrl at
    // the end.
    MainHooks::install(MainStep::BossAttackContentCtrl,
                       [] { Module::bossAttack::control::BossAttackContentCtrl::getInstance(); });
    MainHooks::install(MainStep::BossControler, [] { controler::BossControler::instance()->onRegist(); });
    MainHooks::install(MainStep::BossAttackManager_dispose,
                       [] { Module::bossAttack::model::BossAttackManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::BossProxy_dispose, [] { model::BossProxy::instance()->dispose(); });
    // A step of its own, apart from the content controller's above, so the main screen decides
    // when each of them runs.
    MainHooks::install(MainStep::BossAttackController_init,
                       [] { Module::bossAttack::control::BossAttackController::getInstance()->init(); });
    MainHooks::install(MainStep::BossRequest_isOpenNewRequest,
                       [] { reuqest::BossRequest::instance()->isOpenNewRequest(); });
    MainHooks::install(MainStep::AirBossCtrl, [] { Module::airBoss::controller::AirBossCtrl::getInstance(); });
}

// The run's end of a boss attack (copy type 5) and of a world boss fight (type 6).
struct BattleAnswers : GameBase::MinorFight::controller::MinorControllerBossAsks {
    // Only sends the request; the battle code gets no award back from this call.
    void bossAttackAward() override {
        Module::bossAttack::control::BossAttackController::getInstance()->sendAwardRequest();
    }
    void airBossResult() override { Module::airBoss::controller::AirBossCtrl::getInstance()->requestAirBossResult(); }
};

// The main window ignores its bottom buttons while the world boss's battle runs.
struct MainViewAnswers : GameBase::Main::view::MainViewBossAsks {
    // Reads the controller's flag at each question and keeps no copy, so the answer follows the
    // current state.
    bool worldBossInScene() override { return Module::airBoss::controller::AirBossCtrl::getInstance()->_isInScene; }
};

// The home page's boss attack button and world boss marker.
struct MainpageAnswers : Module::mainpage::controller::MainpageBossAsks {
    // One number type serves for counts and for yes or no: 4 bosses give 4, an open world boss
    // gives 1 and a closed one 0. A query without a branch here also gives 0, so a new
    // MainpageQuery value needs its own line to be answered.
    double count(Module::mainpage::controller::MainpageQuery query) override {
        using Module::mainpage::controller::MainpageQuery;
        if (query == MainpageQuery::BossNum)
            return Module::bossAttack::model::BossAttackManager::getInstance()->bossNum();
        // isOpen is static, so this answer needs no AirBossManager instance.
        if (query == MainpageQuery::AirBossOpen) return Module::airBoss::model::AirBossManager::isOpen() ? 1 : 0;
        return 0;
    }
};

// Hands one answering object to the seam of each asking interface, which lets battle, main window
// and home page ask about bosses through the interface alone. The objects hold no state and look
// up their controller or manager on each question, so they can be provided before any of those is
// in use.
void provideAnswers() {
    using ::common::Seams::Seam;
    Seam<GameBase::MinorFight::controller::MinorControllerBossAsks>::provide(std::make_shared<BattleAnswers>());
    Seam<GameBase::Main::view::MainViewBossAsks>::provide(std::make_shared<MainViewAnswers>());
    Seam<Module::mainpage::controller::MainpageBossAsks>::provide(std::make_shared<MainpageAnswers>());
}

}  // namespace
}  // namespace Module::bosstest

// Installs the main screen steps, then the answers, then the tour stops. No condition guards the
// stops, so they are registered whenever this body runs.
VELMORA_FEATURE_MODULE(boss) {
    Module::bosstest::installMainScreenSteps();
    Module::bosstest::provideAnswers();
    Module::bosstest::visits::addTourStops();
}
