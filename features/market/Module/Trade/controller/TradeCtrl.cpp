/*
 * Opens the trading-house views in answer to show events on the global bus. The constructor routes
 * five events to the five show methods; two go to pooled pages and three flip pop-ups that are
 * built on first use. disposeViewResource lets go of the views but leaves the routes in place, so
 * a later event builds a pop-up again.
 */
#include "features/market/Module/Trade/controller/TradeCtrl.h"

#include "features/market/Module/Trade/TradeController.h"
#include "features/market/Module/Trade/view/TradeInfoView.h"
#include "features/market/Module/Trade/view/buy/TradeBuyView.h"
#include "features/market/Module/Trade/view/sell/TradeSelectView.h"
#include "features/market/Module/Trade/view/sell/TradeSellView.h"
#include "features/market/Module/Trade/view/sell/TradeSetSellView.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Trade::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;

namespace {
// The same event opens and closes: a pop-up that is showing is hidden by the next one. After the
// call the pointer is non-null.
template <class Pop>
void toggle(std::shared_ptr<Pop>& pop) {
    if (!pop) pop = std::make_shared<Pop>();
    pop->setIsPop(!pop->isPop());
}
template <class Pop>
void drop(std::shared_ptr<Pop>& pop) {
    // The member is emptied before dispose runs, so code reached from dispose finds no
    // half-disposed pop-up, and the next toggle makes a new one. A null pointer is skipped.
    if (auto held = std::move(pop)) held->dispose();
}
}  // namespace

TradeCtrl::TradeCtrl() : _buyView(PopKey::UI_TRADE_BUY), _sellView(PopKey::UI_TRADE_SELL) {
    // Called for its effect: constructing the controller subscribes the 2600 handler, before any
    // page can ask for listings.
    TradeController::getInstance();
    auto route = [this](const std::string& event, void (TradeCtrl::*handler)()) {
        mSubs += GameDispatcher::addNotify(event, runtime::Listener(this, handler));
    };
    route(PopKey::showEvent(PopKey::UI_TRADE_BUY), &TradeCtrl::showBuyView);
    route(PopKey::showEvent(PopKey::UI_TRADE_SELL), &TradeCtrl::showSellView);
    route(SHOW_INFO, &TradeCtrl::showInfoView);
    route(SHOW_SELECT, &TradeCtrl::showSelectView);
    route(SHOW_SET_SELL, &TradeCtrl::showSetSellView);
}

TradeCtrl::~TradeCtrl() = default;

void TradeCtrl::disposeViewResource() {
    _buyView.dispose();
    _sellView.dispose();
    drop(_tradeInfoView);
    drop(_selectView);
    drop(_setSellView);
}

void TradeCtrl::showBuyView() { _buyView.show(); }
void TradeCtrl::showSellView() { _sellView.show(); }
void TradeCtrl::showInfoView() { toggle(_tradeInfoView); }
void TradeCtrl::showSelectView() { toggle(_selectView); }

void TradeCtrl::showSetSellView() {
    toggle(_setSellView);
    // Opening the price pop-up closes the item picker; closing it leaves the picker alone. The
    // toggle above has already made _setSellView, so it needs no null test.
    if (_setSellView->isPop() && _selectView && _selectView->isPop()) _selectView->setIsPop(false);
}

}  // namespace Module::Trade::controller
