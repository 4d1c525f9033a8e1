/*
 * Installs a main-screen hook that fetches the settings controller, whose constructor subscribes
 * it to its events; until the hook runs nothing is fetched.
 */
#include "features/settings/Module/setting/MainScreenSteps.h"

#include "features/settings/Module/setting/controller/SettingViewCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::setting {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("SettingViewCtrl", [] { controller::SettingViewCtrl::getInstance(); });
}

}  // namespace Module::setting
