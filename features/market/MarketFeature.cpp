// The market feature's module: what it installs at start-up.
#include "features/item/Module/Item/Main/ItemControllerMarketAsks.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "features/market/Module/Trade/controller/TradeCtrl.h"
#include "features/market/Module/lianji/controller/LianJiCtrl.h"
#include "features/market/Module/lianji/model/LianJiMgr.h"
#include "features/market/Module/market/controller/MarketCtrl.h"
#include "features/market/Module/market/manager/MarketMgr.h"
#include "features/market/visits/MarketStops.h"
#include "features/welfare/Module/Welfare/module/WelfareManagerAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::market {
namespace {

// The lambdas capture nothing and look each singleton up when the step runs, so installing them
// creates no controller and pins no instance.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::MarketCtrl, [] { controller::MarketCtrl::getInstance(); });
    MainHooks::install(MainStep::MarketCtrl_toGetMarketCfgList,
                       [] { controller::MarketCtrl::getInstance()->toGetMarketCfgList(); });
    // TradeCtrl's constructor also fetches TradeController, so this one step sets up both the
    // show-event routes and the 2600 reply handler.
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
    // Asked afresh from the model on each call; this object keeps no count of its own that could
    // go stale.
    int32_t lianJiFreeTimes() override { return Module::lianji::model::LianJiMgr::getInstance()->freeTimes(); }
};

// What the items controller hands over: the purchase counters (1210) and the
// item record of an opened listing (1213 of type 1).
class ItemMarketAnswers : public Module::Item::Main::ItemControllerMarketAsks {
public:
    // The list replaces the old counters and is not merged into them: clearBase runs before the
    // first setBase, so a counter missing from the new list does not linger. An empty list leaves
    // just the cleared state.
    void marketStates(const std::vector<std::shared_ptr<Socket::itemCmd::SCMD1210Info>>& list) override {
        auto mgr = manager::MarketMgr::getInstance();
        mgr->clearBase();
        for (const auto& record : list) mgr->setBase(record);
    }
    // Last leg of opening a listing: TradeItem::open asks the item controller for the record, the
    // answer comes in here, and setItem_info either drops it or raises the event on which
    // TradeInfoView refills itself.
    void tradeItemInfo(const std::shared_ptr<Module::Item::Record::ItemBase>& item) override {
        Module::Trade::TradeManager::getInstance()->setItem_info(item);
    }
};

}  // namespace
}  // namespace Module::market

// Welfare and item declare the interfaces and market supplies the objects, so those two features
// can call into market without including it. Both answer objects have no fields and fetch their
// manager per call, which lets them outlive any single manager instance.
VELMORA_FEATURE_MODULE(market) {
    Module::market::installMainScreenSteps();
    common::Seams::Seam<Module::Welfare::module::WelfareManagerMarketAsks>::provide(
        std::make_shared<Module::market::WelfareLianJiAnswers>());
    common::Seams::Seam<Module::Item::Main::ItemControllerMarketAsks>::provide(
        std::make_shared<Module::market::ItemMarketAnswers>());
    Module::market::visits::addTourStops();
}
