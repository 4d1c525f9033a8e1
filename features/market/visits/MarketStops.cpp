// The market's stops: the summon area's market tab lists its goods
// ("market"); the trading house opens on its buy tab, as the screens that
// offer it raise it, once the market's listings are drawn ("tradebuy"); its
// sell tab shows the own listings ("tradesell"); the alchemy page shows its
// state ("alchemy").
#include "features/market/visits/MarketStops.h"

#include "features/market/Module/Trade/controller/TradeCtrl.h"
#include "features/market/Module/Trade/view/TradeItem.h"
#include "features/market/Module/Trade/view/buy/TradeBuyView.h"
#include "features/market/Module/Trade/view/sell/TradeSellView.h"
#include "features/market/Module/lianji/controller/LianJiCtrl.h"
#include "features/market/Module/lianji/model/LianJiMgr.h"
#include "features/market/Module/lianji/view/LianjiView.h"
#include "features/market/Module/market/controller/MarketCtrl.h"
#include "features/market/Module/market/view/MarketItem.h"
#include "features/market/Module/market/view/MarketView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::market::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using tour::HeadlessTap;

// The summon area's bottom button, whose last tab is the market.
constexpr int32_t SUMMON_BUTTON = 5;
// The content areas of the trading house and of alchemy.
constexpr int32_t TRADE_CONTENT = 10;
constexpr int32_t ALCHEMY_CONTENT = 49;

// The page is shown and holds a row of class Row with its skin built.
template <class Row>
bool rowsDrawn(int32_t key, DisplayObject* page) {
    if (!page || !tour::pageShown(key)) return false;
    return HeadlessTap::find(page, [](DisplayObject& o) {
               auto* row = dynamic_cast<Row*>(&o);
               return row && row->skin() && row->info();
           }) != nullptr;
}

bool marketDrawn() {
    auto* page = controller::MarketCtrl::getInstance()->view().get();
    if (!page || !tour::pageShown(view::MarketView::KEY)) return false;
    return HeadlessTap::find(page, [](DisplayObject& o) {
               auto* row = dynamic_cast<view::MarketItem*>(&o);
               return row && row->skin() && row->vo();
           }) != nullptr;
}

// Raises a content area once, as the screens that offer it do; true once raised.
std::function<bool(engine::core::Engine&)> raise(int32_t content, runtime::Value tab) {
    return [content, tab](engine::core::Engine&) {
        ::common::Events::GameDispatcher::sendNotify(PopKey::contentEvent(content), tab);
        return true;
    };
}

}  // namespace

void addTourStops() {
    using Module::Trade::controller::TradeCtrl;
    tour::VisitStops::add(
        {.name = "market",
         .via = "summon",
         .button = [](DisplayObject& root) { return tour::tabButton(root, view::MarketView::KEY); },
         .reached = marketDrawn,
         .tab = true});
    tour::VisitStops::add({.name = "tradebuy",
                           .via = "home",
                           .press = raise(TRADE_CONTENT, runtime::Value(PopKey::UI_TRADE_BUY)),
                           .reached = [] {
                               return rowsDrawn<Module::Trade::view::TradeItem>(
                                   Module::Trade::view::buy::TradeBuyView::KEY, TradeCtrl::getInstance()->buyView().get());
                           }});
    tour::VisitStops::add(
        {.name = "tradesell",
         .via = "tradebuy",
         .button = [](DisplayObject& root) { return tour::tabButton(root, Module::Trade::view::sell::TradeSellView::KEY); },
         .reached =
             [] {
                 return rowsDrawn<Module::Trade::view::TradeItem>(Module::Trade::view::sell::TradeSellView::KEY,
                                                                 TradeCtrl::getInstance()->sellView().get());
             },
         .tab = true});
    tour::VisitStops::add({.name = "alchemy",
                           .via = "home",
                           .press = raise(ALCHEMY_CONTENT, runtime::Value()),
                           .reached = [] {
                               using Module::lianji::controller::LianJiCtrl;
                               return LianJiCtrl::getInstance()->view() &&
                                      Module::lianji::model::LianJiMgr::getInstance()->lianJiInfo &&
                                      tour::pageShown(Module::lianji::view::LianjiView::KEY);
                           }});
}

}  // namespace Module::market::visits
