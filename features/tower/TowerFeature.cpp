// The tower feature's module: what it installs at start-up.
#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"
#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::gemcopy {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::GemcopyCtrl, [] { controller::GemcopyCtrl::getInstance(); });
    MainHooks::install(MainStep::GemcopyCtrl_reqAutoInfo,
                       [] { controller::GemcopyCtrl::getInstance()->reqAutoInfo(); });
    MainHooks::install(MainStep::HZCopyCtrl, [] { Module::huizhangcopy::controller::HZCopyCtrl::getInstance(); });
    MainHooks::install(MainStep::HZCopyCtrl_toGetTimeAndCD,
                       [] { Module::huizhangcopy::controller::HZCopyCtrl::getInstance()->toGetTimeAndCD(); });
    MainHooks::install(MainStep::HZCopyCtrl_toGetYingLingDianInfo,
                       [] { Module::huizhangcopy::controller::HZCopyCtrl::getInstance()->toGetYingLingDianInfo(); });
}

}  // namespace
}  // namespace Module::gemcopy

VELMORA_FEATURE_MODULE(tower) { Module::gemcopy::installMainScreenSteps(); }
