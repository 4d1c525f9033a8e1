// The market feature's module: what it installs at start-up.
#include "features/market/Module/Trade/controller/TradeCtrl.h"
#include "features/market/Module/lianji/controller/LianJiCtrl.h"
#include "features/market/Module/market/controller/MarketCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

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

VELMORA_FEATURE_MODULE(market) { Module::market::installMainScreenSteps(); }
