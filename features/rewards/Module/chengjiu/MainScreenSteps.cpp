/*
 * Registers the reward features' start-up, request and clean-up steps under names in MainHooks,
 * which lets the main screen run them without depending on these classes. The lambdas capture
 * nothing and fetch their singleton when they run, so the order of the lines here does not create
 * the controllers in that order.
 */
#include "features/rewards/Module/chengjiu/MainScreenSteps.h"

#include "features/rewards/Module/activeReward/controller/ActiveRewardCtr.h"
#include "features/rewards/Module/chengjiu/control/ChengJiuControl.h"
#include "features/rewards/Module/chengjiu/model/ChengJiuProxy.h"
#include "features/rewards/Module/chengjiu/request/ChengJiuRequest.h"
#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"
#include "features/rewards/Module/dailyActivity/controller/DailyActivityCtl.h"
#include "features/rewards/Module/levelReward/controller/LevelRewardController.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::chengjiu {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // The string is the key of the step, so renaming it here also means renaming it wherever the
    // step is run.
    MainHooks::install("ChengJiuControl", [] { control::ChengJiuControl::instance()->registListener(); });
    MainHooks::install("ChengJiuProxy.dispose", [] { model::ChengJiuProxy::instance()->dispose(); });
    MainHooks::install("ChengJiuRequest.requestInitData",
                       [] { request::ChengJiuRequest::instance()->requestInitData(); });
    // The returned instance is discarded: the step is there so that the controller exists
    // afterwards.
    MainHooks::install("DailyActivityCtl", [] { Module::dailyActivity::controller::DailyActivityCtl::instance(); });
    MainHooks::install("ContinueLoginRewardController",
                       [] { Module::continueLoginReward::controller::ContinueLoginRewardController::getInstance(); });
    MainHooks::install("ContinueLoginRewardController.toGetRewardInfos", [] {
        Module::continueLoginReward::controller::ContinueLoginRewardController::getInstance()->toGetRewardInfos();
    });
    MainHooks::install("ActiveRewardCtr", [] { Module::activeReward::controller::ActiveRewardCtr::getInstance(); });
    // Kept apart from the mission request below, yet getActiveCanGetNum depends on both: without
    // chests it returns 0, and without progress the total it compares with stays 0.
    MainHooks::install("ActiveRewardCtr.toGetRewardBagList",
                       [] { Module::activeReward::controller::ActiveRewardCtr::getInstance()->toGetRewardBagList(); });
    MainHooks::install("ActiveRewardCtr.toGetActiveList",
                       [] { Module::activeReward::controller::ActiveRewardCtr::getInstance()->toGetActiveList(); });
    MainHooks::install("LevelRewardController",
                       [] { Module::levelReward::controller::LevelRewardController::getInstance(); });
}

}  // namespace Module::chengjiu
