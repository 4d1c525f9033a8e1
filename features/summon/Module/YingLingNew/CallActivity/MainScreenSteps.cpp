#include "features/summon/Module/YingLingNew/CallActivity/MainScreenSteps.h"

#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::YingLingNew::CallActivity {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("YLCallActivityCtrl", [] { controller::YLCallActivityCtrl::instance(); });
    MainHooks::install("YLCallActivityManager.dispose", [] { model::YLCallActivityManager::instance()->dispose(); });
}

}  // namespace Module::YingLingNew::CallActivity
