/*
 * Installs two main screen steps under string names; their lambdas fetch the level-up and
 * advancement controllers when the steps run, not at installation.
 */
#include "features/herogrowth/Module/YingLingNew/HeroGrowthSteps.h"

#include "features/herogrowth/Module/YingLingNew/YLAdvance/controller/YLAdvanceCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/controller/YLShengJiCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::YingLingNew {

void installHeroGrowthSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("YLShengJiCtrl", [] { YLShengJi::controller::YLShengJiCtrl::getInstance(); });
    MainHooks::install("YLAdvanceCtrl", [] { YLAdvance::controller::YLAdvanceCtrl::getInstance(); });
}

}  // namespace Module::YingLingNew
