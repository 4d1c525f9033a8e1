// The market feature's module: what it installs at start-up.
#include "features/market/Module/Trade/controller/TradeCtrl.h"
#include "features/market/Module/lianji/controller/LianJiCtrl.h"
#include "features/market/Module/lianji/model/LianJiMgr.h"
#include "features/market/Module/market/controller/MarketCtrl.h"
#include "features/welfare/Module/Welfare/module/WelfareManagerAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::market {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::MarketCtrl, [] { controller::MarketCtrl::getInstance(); });
    MainHooks::install(MainStep::MarketCtrl_toGetMarketCfgList,
                       [] { controller::MarketCtrl::getInstance()->toGetMarketCfgList(); });
    MainHooks::install(MainStep::TradeCtrl, [] { Module::Trade::controller::TradeCtrl::getInstance(); });
    MainHooks::install(MainStep::LianJiCtrl, [] { Module::lianji::controller::LianJiCtrl::getInstance(); });
    MainHooks::install(MainStep::LianJiCtrl_requestLianJiInfo,
                       [] { Module::lianji::controller::LianJiCtrl::getInstance()->requestLianJiInfo(); });
}

}  // namespace
}  // namespace Module::market

namespace Module::market {
namespace {

// The welfare red dot of the alchemy: its free exchanges.
class WelfareLianJiAnswers : public Module::Welfare::module::WelfareManagerMarketAsks {
public:
    int32_t lianJiFreeTimes() override { return Module::lianji::model::LianJiMgr::getInstance()->freeTimes(); }
};

}  // namespace
}  // namespace Module::market

VELMORA_FEATURE_MODULE(market) {
    Module::market::installMainScreenSteps();
    common::Seams::Seam<Module::Welfare::module::WelfareManagerMarketAsks>::provide(
        std::make_shared<Module::market::WelfareLianJiAnswers>());
}
