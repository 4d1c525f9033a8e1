#pragma once
// The item picker (key 55): a grid of the bag's sellable items (unworn
// equipment) and the chosen item's name, silver value, main stat and
// attributes; its confirm opens the price pop-up.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "features/market/Module/Trade/view/TradeViewKit.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Sprite;
}

namespace Module::Trade::view {
class TradeTabList;
}

namespace Module::Trade::view::sell {

class TradeSelectView : public TradeItemView<GameBase::WindowMgr::view::PopContainer> {
public:
    static constexpr int32_t KEY = 55;
    static constexpr const char* LAYOUT = "trade/trade_select.ui";
    static constexpr uint32_t DIM_COLOR = 0xD9000000;
    static constexpr double GRID_X = 70, GRID_Y = 217;
    static constexpr const char* SHOW_SET_SELL = "evt_only_load_trade_sell";

    TradeSelectView();
    ~TradeSelectView() override;
    std::string className() const override { return "TradeSelectView"; }

    void setIsPop(bool value) override;
    void showInfo();
    void showItemInfo(int32_t worldId);
    void confirm();
    void dispose() override;
    // The picker's own colour of a quality; nothing for a quality outside 1-5.
    static std::optional<uint32_t> qualityColor(int32_t quality);
    const std::shared_ptr<TradeTabList>& grid() const { return _scroll; }

protected:
    void onInitView() override;

private:
    void addlistener();
    void removelistener();

    std::shared_ptr<TradeTabList> _scroll;
    runtime::Subscriptions mBus;
};

}  // namespace Module::Trade::view::sell
