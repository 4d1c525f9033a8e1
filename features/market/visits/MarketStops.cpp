// The market's stops: the summon area's market tab lists its goods
// ("market"); the trading house opens on its buy tab, as the screens that
// offer it raise it, once the market's listings are drawn ("tradebuy"); its
// sell tab shows the own listings ("tradesell"); the alchemy page shows its
// state ("alchemy"). Action stops: "marketbuy" taps the first good's buy, which
// asks for the price; "marketpaid" confirms it: the price leaves the purse and
// the good's counter falls by one, or the server's refusal for want of
// diamonds brings the recharge offer.
#include "features/market/visits/MarketStops.h"

#include "core/Config/LanguageConfig.h"
#include "features/market/Module/Trade/controller/TradeCtrl.h"
#include "features/market/Module/Trade/view/TradeItem.h"
#include "features/market/Module/Trade/view/buy/TradeBuyView.h"
#include "features/market/Module/Trade/view/sell/TradeSellView.h"
#include "features/market/Module/lianji/controller/LianJiCtrl.h"
#include "features/market/Module/lianji/model/LianJiMgr.h"
#include "features/market/Module/lianji/view/LianjiView.h"
#include "features/market/Module/market/controller/MarketCtrl.h"
#include "features/market/Module/market/manager/MarketMgr.h"
#include "features/market/Module/market/view/MarketItem.h"
#include "features/market/Module/market/view/MarketView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/itemCmd/SCMD1210Info.h"
#include "net/Socket/itemCmd/SCMD1243Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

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

// The recharge offer a refusal for want of diamonds brings (server code 107).
constexpr int32_t TEXT_RECHARGE_OFFER = 1138;

int64_t diamonds() { return Module::Economy::EconomyManager::getInstance().economy().diamond; }

view::MarketItem* firstGood() {
    auto* page = controller::MarketCtrl::getInstance()->view().get();
    if (!page || !marketDrawn()) return nullptr;
    return dynamic_cast<view::MarketItem*>(HeadlessTap::find(page, [](DisplayObject& o) {
        auto* row = dynamic_cast<view::MarketItem*>(&o);
        return row && row->skin() && row->vo() && row->stage();
    }));
}

int32_t left(int32_t good) {
    auto counter = manager::MarketMgr::getInstance()->getBase(good);
    return counter ? counter->b_num : 0;
}

bool alertUp() {
    return !::common::uiComponents::Alert::openAlerts().empty() && !GameBase::WindowMgr::view::PopContainer::lock() &&
           tour::settled();
}

// What the buy tap found: the good, its price and counter, and the purse.
struct Noted {
    int32_t good = 0, price = 0, left = 0;
    int64_t diamonds = 0;
};
Noted& noted() {
    static Noted n;
    return n;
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
    tour::VisitStops::add({.name = "market",
                           .via = "summon",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, view::MarketView::KEY); },
                           .reached = marketDrawn,
                           .tab = true,
                           .accounts = tour::ANY_ROLE});
    tour::VisitStops::add({.name = "marketbuy",
                           .via = "market",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               auto* row = firstGood();
                               return row ? HeadlessTap::findNamed(row, "_R_btn") : nullptr;
                           },
                           .reached = alertUp,
                           .tapped =
                               [] {
                                   auto* row = firstGood();
                                   auto& n = noted();
                                   n = Noted{};
                                   if (!row || !row->vo()) return;
                                   n.good = row->vo()->a_id ? row->vo()->a_id->value : 0;
                                   n.price = row->vo()->j_price ? row->vo()->j_price->value : 0;
                                   n.left = left(n.good);
                               },
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Opens});
    tour::VisitStops::add({.name = "marketpaid",
                           .via = "marketbuy",
                           .button = [](DisplayObject&) -> DisplayObject* {
                               const auto& alerts = ::common::uiComponents::Alert::openAlerts();
                               if (alerts.empty() || !alertUp()) return nullptr;
                               for (const auto& button : alerts.back()->buttons())
                                   if (button && button->name() == "OK") return button.get();
                               return nullptr;
                           },
                           .reached =
                               [] {
                                   const auto& n = noted();
                                   if (n.diamonds < n.price)
                                       return tour::textShown(Config::LanguageConfig::Get(TEXT_RECHARGE_OFFER));
                                   return diamonds() == n.diamonds - n.price && left(n.good) == n.left - 1 &&
                                          marketDrawn() && tour::settled();
                               },
                           .tapped = [] { noted().diamonds = diamonds(); },
                           .accounts = tour::ANY_ROLE});
    tour::VisitStops::add({.name = "tradebuy",
                           .via = "home",
                           .press = raise(TRADE_CONTENT, runtime::Value(PopKey::UI_TRADE_BUY)),
                           .reached =
                               [] {
                                   return rowsDrawn<Module::Trade::view::TradeItem>(
                                       Module::Trade::view::buy::TradeBuyView::KEY,
                                       TradeCtrl::getInstance()->buyView().get());
                               },
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Opens});
    // The sample role's own listings: the stand-in serves them to every role.
    tour::VisitStops::add(
        {.name = "tradesell",
         .via = "tradebuy",
         .button =
             [](DisplayObject& root) { return tour::tabButton(root, Module::Trade::view::sell::TradeSellView::KEY); },
         .reached =
             [] {
                 return rowsDrawn<Module::Trade::view::TradeItem>(Module::Trade::view::sell::TradeSellView::KEY,
                                                                 TradeCtrl::getInstance()->sellView().get());
             },
         .tab = true,
         .walk = tour::Walk::Stays});
    // The sample role's alchemy level and pool: the stand-in serves them to every role.
    tour::VisitStops::add({.name = "alchemy",
                           .via = "home",
                           .press = raise(ALCHEMY_CONTENT, runtime::Value()),
                           .reached =
                               [] {
                                   using Module::lianji::controller::LianJiCtrl;
                                   return LianJiCtrl::getInstance()->view() &&
                                          Module::lianji::model::LianJiMgr::getInstance()->lianJiInfo &&
                                          tour::pageShown(Module::lianji::view::LianjiView::KEY);
                               },
                           .walk = tour::Walk::Opens});
}

}  // namespace Module::market::visits
