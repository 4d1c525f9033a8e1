/*
 * Owns the trading-house views and the bus subscriptions that open them, and lets other code reach
 * the views through read-only accessors. The pages sit in PooledPage members, while the pop-ups
 * are plain shared pointers that this class creates and drops itself. Teardown comes in three
 * separate parts: subscriptions, views, and the singleton entry.
 */
#pragma once
// The trading house's opener: the buy and sell pages (keys 48 and 49) from the
// content-page pool, and the detail, item picker and price pop-ups (54, 55,
// 56), made once and toggled.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Trade::view {
// The views are only declared here; the .cpp includes their full definitions and also defines the
// constructor and destructor there.
class TradeInfoView;
}
namespace Module::Trade::view::buy {
class TradeBuyView;
}
namespace Module::Trade::view::sell {
class TradeSelectView;
class TradeSellView;
class TradeSetSellView;
}  // namespace Module::Trade::view::sell

namespace Module::Trade::controller {

class TradeCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(TradeCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CONTENT = 10;
    // Must stay equal to TradeItem::SHOW_INFO: the row raises that string and this class listens
    // for it, with no shared constant between them.
    static constexpr const char* SHOW_INFO = "evt_only_load_trade_buy";
    static constexpr const char* SHOW_SELECT = "evt_only_load_trade_select";
    static constexpr const char* SHOW_SET_SELL = "evt_only_load_trade_sell";

    TradeCtrl();
    ~TradeCtrl() override;

    std::string className() const override { return "TradeCtrl"; }
    // Ends the event routes only; views already made are released by disposeViewResource.
    void dispose() override { mSubs.clear(); }
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<TradeCtrl>::endIfCurrent(this); }

    void showBuyView();
    void showSellView();
    void showInfoView();
    void showSelectView();
    void showSetSellView();

    const std::shared_ptr<view::buy::TradeBuyView>& buyView() const { return _buyView.page(); }
    const std::shared_ptr<view::sell::TradeSellView>& sellView() const { return _sellView.page(); }
    // The three pop-up accessors return null until the first show event and again after
    // disposeViewResource, so callers must test the pointer. A non-null result does not mean the
    // pop-up is showing.
    const std::shared_ptr<view::TradeInfoView>& infoView() const { return _tradeInfoView; }
    const std::shared_ptr<view::sell::TradeSelectView>& selectView() const { return _selectView; }
    const std::shared_ptr<view::sell::TradeSetSellView>& setSellView() const { return _setSellView; }

private:
    GameBase::Main::model::PooledPage<view::buy::TradeBuyView> _buyView;
    GameBase::Main::model::PooledPage<view::sell::TradeSellView> _sellView;
    std::shared_ptr<view::TradeInfoView> _tradeInfoView;
    std::shared_ptr<view::sell::TradeSelectView> _selectView;
    std::shared_ptr<view::sell::TradeSetSellView> _setSellView;
    // The routes hold this object's address, so they must not outlive it.
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Trade::controller
