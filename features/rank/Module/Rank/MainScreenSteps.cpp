/*
 * Installs the named main screen steps that bring up the title, ranking, ranking race and diamond
 * reward controllers. Some steps only fetch a singleton, while others also send it a request for
 * data. Each lambda fetches its controller when it runs and captures nothing, so no step holds on
 * to an instance.
 */
#include "features/rank/Module/Rank/MainScreenSteps.h"

#include "features/rank/Module/Rank/Controller/RankCtrl.h"
#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"
#include "features/rank/Module/diamondRankReward/controller/DiamondRankRewardController.h"
#include "features/rank/Module/title/controller/TitleCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::Rank {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("TitleCtrl", [] { Module::title::controller::TitleCtrl::getInstance(); });
    MainHooks::install("TitleCtrl.toGetUserTitle",
                       [] { Module::title::controller::TitleCtrl::getInstance()->toGetUserTitle(); });
    MainHooks::install("TitleCtrl.toGetTitleRank",
                       [] { Module::title::controller::TitleCtrl::getInstance()->toGetTitleRank(); });
    // Fetching the instance is enough: the RankCtrl constructor adds the listeners that open the
    // ranking pages and take their replies.
    MainHooks::install("RankCtrl", [] { Controller::RankCtrl::getInstance(); });
    MainHooks::install("ChongBangCtrl", [] { Module::chongBang::controller::ChongBangCtrl::Instance(); });
    MainHooks::install("ChongBangCtrl.getServerChongbangCfg",
                       [] { Module::chongBang::controller::ChongBangCtrl::Instance()->getServerChongbangCfg(); });
    MainHooks::install("DiamondRankRewardController",
                       [] { Module::diamondRankReward::controller::DiamondRankRewardController::getInstance(); });
}

}  // namespace Module::Rank
