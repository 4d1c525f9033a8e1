#pragma once
// The trading house's sell page (key 49): the player's own listings with how
// many of the five allowed are in use, sorted by the column headers; its sell
// button opens the item picker while fewer than five are listed.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Trade::view {
class TradeList2;
}

namespace Module::Trade::view::sell {

class TradeSellView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 49;
    static constexpr const char* LAYOUT = "trade/trade_sell.ui";
    static constexpr int32_t TEXT_IN_USE = 271;
    static constexpr int32_t TEXT_FULL = 272;
    static constexpr const char* SHOW_SELECT = "evt_only_load_trade_select";

    TradeSellView();
    ~TradeSellView() override;
    std::string className() const override { return "TradeSellView"; }

    void dataBuild();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    int32_t sort() const { return _sort; }
    void setSort(int32_t value);
    void sortColumn(int32_t column);
    void showInfo2();
    void refreshInfo2();
    void sellTouch();
    int32_t sellNum() const { return _sellNum; }
    const std::shared_ptr<TradeList2>& list() const { return _scroll1; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<TradeList2> _scroll1;
    int32_t _sort = 0;
    int32_t _sellNum = 0;
    runtime::Subscriptions mBus;
};

}  // namespace Module::Trade::view::sell
