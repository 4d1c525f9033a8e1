// The copy feature's module: what it installs at start-up.
#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideView.h"
#include "features/copy/Module/Copy/controller/CopyContentCtrl.h"
#include "features/copy/visits/CopyStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::Copy {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::CopyContentCtrl, [] { controller::CopyContentCtrl::getInstance(); });
    GameBase::MinorFight::controller::MinorController::owners.copyContentLogout = [] {
        controller::CopyContentCtrl::getInstance()->disposeWhenLogout();
    };
    GameBase::MinorFight::view::ui::MinorHideView::install();
}

}  // namespace
}  // namespace Module::Copy

VELMORA_FEATURE_MODULE(copy) {
    Module::Copy::installMainScreenSteps();
    Module::Copy::visits::addTourStops();
}
