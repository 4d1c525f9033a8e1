/*
 * Registers named steps for the shop, happy charge and invest plan controllers with the main
 * screen's hooks. The bare class names only fetch a singleton, while the dotted names fetch it and
 * then call one method on it.
 */
#include "features/shop/Module/smshop/MainScreenSteps.h"

#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"
#include "features/shop/Module/investPlan/controller/InvestPlanCtr.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::smshop {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // Fetching the instance is enough here: the SmShopCtrl constructor subscribes to its messages
    // and asks for the list itself.
    MainHooks::install("SmShopCtrl", [] { controller::SmShopCtrl::getInstance(); });
    MainHooks::install("HappyChargeCtrl", [] { Module::happyCharge::controller::HappyChargeCtrl::getInstance(); });
    MainHooks::install("HappyChargeCtrl.requestAwardItem",
                       [] { Module::happyCharge::controller::HappyChargeCtrl::getInstance()->requestAwardItem(); });
    MainHooks::install("HappyChargeCtrl.initHappyCharge",
                       [] { Module::happyCharge::controller::HappyChargeCtrl::getInstance()->initHappyCharge(); });
    MainHooks::install("InvestPlanCtr", [] { Module::investPlan::controller::InvestPlanCtr::getInstance(); });
    // Each dotted step goes through getInstance again instead of keeping a pointer, so it works on
    // whichever instance is current when the step runs.
    MainHooks::install("InvestPlanCtr.getInvestCfgInfo",
                       [] { Module::investPlan::controller::InvestPlanCtr::getInstance()->getInvestCfgInfo(); });
    MainHooks::install("InvestPlanCtr.toGetInvestPlanInfoList",
                       [] { Module::investPlan::controller::InvestPlanCtr::getInstance()->toGetInvestPlanInfoList(); });
}

}  // namespace Module::smshop
