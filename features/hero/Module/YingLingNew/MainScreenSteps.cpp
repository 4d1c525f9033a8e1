/*
 * Registers eleven named callbacks with MainHooks. Each one looks up its singleton inside the
 * lambda, so the object is reached only when the callback runs. The first eight do no more than
 * fetch a controller; the last three go on to call a method on the instance they get.
 */
#include "features/hero/Module/YingLingNew/MainScreenSteps.h"

#include "features/hero/Module/YingLingNew/SelectHelper/controller/YLSelectCtrl.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/YLCailiao/controller/YLCailiaoCtrl.h"
#include "features/hero/Module/YingLingNew/YLCompose/controller/YLCPCtrl.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/controller/YLZhuanZhiCtrl.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/YLZhaoHuanController.h"
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::YingLingNew {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // Fetching the instance is the whole job here: YLSelectCtrl's constructor subscribes to the
    // picker's show event, so before the instance exists it cannot open the page.
    MainHooks::install("YLSelectCtrl", [] { SelectHelper::controller::YLSelectCtrl::getInstance(); });
    MainHooks::install("YLZiLiaoCtrl", [] { Ziliao::controller::YLZiLiaoCtrl::getInstance(); });
    MainHooks::install("YLCailiaoCtrl", [] { YLCailiao::controller::YLCailiaoCtrl::getInstance(); });
    MainHooks::install("YLCPCtrl", [] { YLCompose::controller::YLCPCtrl::getInstance(); });
    MainHooks::install("YLZhuanZhiCtrl", [] { YLZhuanZhi::controller::YLZhuanZhiCtrl::getInstance(); });
    MainHooks::install("YLZhaoHuanController", [] { ZhaoHuan::controller::YLZhaoHuanController::getInstance(); });
    MainHooks::install("YLSeeOtherCtrl", [] { YLSeeOther::controller::YLSeeOtherCtrl::getInstance(); });
    MainHooks::install("YLMateCtrl", [] { YLMate::controller::YLMateCtrl::getInstance(); });
    // The controller fetched above returns under a second key, so getting the instance and calling
    // InitServerData on it stay separate steps.
    MainHooks::install("YLZhaoHuanController.InitServerData",
                       [] { ZhaoHuan::controller::YLZhaoHuanController::getInstance()->InitServerData(); });
    // Nothing is captured, so dispose acts on the instance that is current when the callback runs.
    MainHooks::install("YLStartManager.dispose", [] { Start::model::YLStartManager::getInstance()->dispose(); });
    MainHooks::install("YLStartController.initMercInfo",
                       [] { Start::controller::YLStartController::getInstance()->initMercInfo(); });
}

}  // namespace Module::YingLingNew
