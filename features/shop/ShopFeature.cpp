// The shop feature's module: what it installs at start-up.
#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"
#include "features/shop/Module/investPlan/controller/InvestPlanCtr.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/Module/mainpage/controller/MainpageShopAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::smshop {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::SmShopCtrl, [] { controller::SmShopCtrl::getInstance(); });
    MainHooks::install(MainStep::HappyChargeCtrl,
                       [] { Module::happyCharge::controller::HappyChargeCtrl::getInstance(); });
    MainHooks::install(MainStep::HappyChargeCtrl_requestAwardItem,
                       [] { Module::happyCharge::controller::HappyChargeCtrl::getInstance()->requestAwardItem(); });
    MainHooks::install(MainStep::HappyChargeCtrl_initHappyCharge,
                       [] { Module::happyCharge::controller::HappyChargeCtrl::getInstance()->initHappyCharge(); });
    MainHooks::install(MainStep::InvestPlanCtr, [] { Module::investPlan::controller::InvestPlanCtr::getInstance(); });
    MainHooks::install(MainStep::InvestPlanCtr_getInvestCfgInfo,
                       [] { Module::investPlan::controller::InvestPlanCtr::getInstance()->getInvestCfgInfo(); });
    MainHooks::install(MainStep::InvestPlanCtr_toGetInvestPlanInfoList,
                       [] { Module::investPlan::controller::InvestPlanCtr::getInstance()->toGetInvestPlanInfoList(); });
}

// The home page asks for the mystery shop's list each time it is shown.
struct MainpageShopAnswers : mainpage::controller::MainpageShopAsks {
    void requestShopList() override { controller::SmShopCtrl::getInstance()->toGetShopList(); }
};

}  // namespace
}  // namespace Module::smshop

VELMORA_FEATURE_MODULE(shop) {
    Module::smshop::installMainScreenSteps();
    common::Seams::Seam<Module::mainpage::controller::MainpageShopAsks>::provide(
        std::make_shared<Module::smshop::MainpageShopAnswers>());
}
