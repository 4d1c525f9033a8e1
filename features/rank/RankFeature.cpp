// The rank feature's module: what it installs at start-up.
#include "features/rank/Module/Rank/Controller/RankCtrl.h"
#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"
#include "features/rank/Module/diamondRankReward/controller/DiamondRankRewardController.h"
#include "features/rank/Module/title/controller/TitleCtrl.h"
#include "login/GameBase/Login/controller/LoginRankAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::Rank {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::TitleCtrl, [] { Module::title::controller::TitleCtrl::getInstance(); });
    MainHooks::install(MainStep::TitleCtrl_toGetUserTitle,
                       [] { Module::title::controller::TitleCtrl::getInstance()->toGetUserTitle(); });
    MainHooks::install(MainStep::TitleCtrl_toGetTitleRank,
                       [] { Module::title::controller::TitleCtrl::getInstance()->toGetTitleRank(); });
    MainHooks::install(MainStep::RankCtrl, [] { Controller::RankCtrl::getInstance(); });
    MainHooks::install(MainStep::ChongBangCtrl, [] { Module::chongBang::controller::ChongBangCtrl::Instance(); });
    MainHooks::install(MainStep::ChongBangCtrl_getServerChongbangCfg,
                       [] { Module::chongBang::controller::ChongBangCtrl::Instance()->getServerChongbangCfg(); });
    MainHooks::install(MainStep::DiamondRankRewardController,
                       [] { Module::diamondRankReward::controller::DiamondRankRewardController::getInstance(); });
}

}  // namespace
}  // namespace Module::Rank

namespace Module::Rank {
namespace {

// A re-login on the main screen asks for the rank race table again.
class LoginRankAnswers : public GameBase::Login::controller::LoginRankAsks {
public:
    void rankRaceTable() override { Module::chongBang::controller::ChongBangCtrl::Instance()->getServerChongbangCfg(); }
};

}  // namespace
}  // namespace Module::Rank

VELMORA_FEATURE_MODULE(rank) {
    Module::Rank::installMainScreenSteps();
    common::Seams::Seam<GameBase::Login::controller::LoginRankAsks>::provide(
        std::make_shared<Module::Rank::LoginRankAnswers>());
}
