/*
 * Registers five named steps with MainHooks, through which the market, trade and alchemy
 * controllers are reached by a plain string. Three steps just fetch a controller; the other two go
 * on to call a request method on it.
 */
#include "features/market/Module/market/MainScreenSteps.h"

#include "features/market/Module/Trade/controller/TradeCtrl.h"
#include "features/market/Module/lianji/controller/LianJiCtrl.h"
#include "features/market/Module/market/controller/MarketCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::market {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // The returned instance is dropped: the call matters for its effect, since the MarketCtrl
    // constructor is what subscribes to reply 1243 and to the page's show event.
    MainHooks::install("MarketCtrl", [] { controller::MarketCtrl::getInstance(); });
    MainHooks::install("MarketCtrl.toGetMarketCfgList",
                       [] { controller::MarketCtrl::getInstance()->toGetMarketCfgList(); });
    MainHooks::install("TradeCtrl", [] { Module::Trade::controller::TradeCtrl::getInstance(); });
    MainHooks::install("LianJiCtrl", [] { Module::lianji::controller::LianJiCtrl::getInstance(); });
    MainHooks::install("LianJiCtrl.requestLianJiInfo",
                       [] { Module::lianji::controller::LianJiCtrl::getInstance()->requestLianJiInfo(); });
}

}  // namespace Module::market
