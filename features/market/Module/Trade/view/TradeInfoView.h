#pragma once
// The listing detail pop-up (key 54): the opened listing's price at once and
// its item once the item record arrives; its action buys another player's
// listing or withdraws the player's own (2602).
#include <cstdint>
#include <memory>
#include <string>

#include "features/market/Module/Trade/view/TradeViewKit.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace Module::Trade::view {

class TradeInfoView : public TradeItemView<GameBase::WindowMgr::view::PopContainer> {
public:
    static constexpr int32_t KEY = 54;
    static constexpr const char* LAYOUT = "trade/trade_info.ui";
    static constexpr uint32_t DIM_COLOR = 0xD9000000;
    static constexpr int32_t TEXT_WITHDRAW = 267;
    static constexpr int32_t TEXT_BUY = 268;
    static constexpr int32_t TEXT_COUNT = 269;

    TradeInfoView();
    ~TradeInfoView() override;
    std::string className() const override { return "TradeInfoView"; }

    void setIsPop(bool value) override;
    void setTradeID();
    void setInfo();
    void refreshInfo();
    void buy();
    void cancel();
    void dispose() override;
    int32_t tradeId() const { return _trade_id; }

protected:
    void onInitView() override;

private:
    int32_t _trade_id = 0;
    std::shared_ptr<engine::display::DisplayObject> _itemPic;
    runtime::Subscriptions mBus;
};

}  // namespace Module::Trade::view
