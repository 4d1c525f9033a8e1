// The summon feature's module: what it installs at start-up.
#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::YingLingNew::CallActivity {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::YLCallActivityCtrl, [] { controller::YLCallActivityCtrl::instance(); });
    MainHooks::install(MainStep::YLCallActivityManager_dispose,
                       [] { model::YLCallActivityManager::instance()->dispose(); });
}

}  // namespace
}  // namespace Module::YingLingNew::CallActivity

VELMORA_FEATURE_MODULE(summon) { Module::YingLingNew::CallActivity::installMainScreenSteps(); }
