// The settings feature's module: what it installs at start-up.
#include "features/settings/Module/setting/controller/SettingViewCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::setting {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::SettingViewCtrl, [] { controller::SettingViewCtrl::getInstance(); });
}

}  // namespace
}  // namespace Module::setting

VELMORA_FEATURE_MODULE(settings) {
    Module::setting::installMainScreenSteps();
}
