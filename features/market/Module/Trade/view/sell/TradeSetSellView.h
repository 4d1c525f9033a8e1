#pragma once
// The price pop-up (key 56): the chosen item with its count, gold figure,
// main stat and attributes, and the asking price typed over its minimum; a
// valid price below the listing limit goes out as a new listing (2601).
#include <cstdint>
#include <memory>
#include <string>

#include "features/market/Module/Trade/view/TradeViewKit.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace textinput::controls {
class TextInput;
}

namespace Module::Trade::view::sell {

class TradeSetSellView : public TradeItemView<GameBase::WindowMgr::view::PopContainer> {
public:
    static constexpr int32_t KEY = 56;
    static constexpr const char* LAYOUT = "trade/trade_set_sell.ui";
    static constexpr uint32_t DIM_COLOR = 0xD9000000;
    static constexpr double SKIN_X = 36, SKIN_Y = 70;
    static constexpr int32_t TEXT_ITEM_GONE = 276;
    static constexpr const char* SHOW_SELECT = "evt_only_load_trade_select";

    TradeSetSellView();
    ~TradeSetSellView() override;
    std::string className() const override { return "TradeSetSellView"; }

    void setIsPop(bool value) override;
    void setInfo();
    void confirm();
    void cancel();
    void dispose() override;
    // A tenth of the silver value, rounded up.
    static int32_t goldOf(int32_t silver);
    int32_t minPrice() const { return _min_price; }
    const std::shared_ptr<textinput::controls::TextInput>& priceField() const { return _price; }

protected:
    void onInitView() override;

private:
    int32_t _world_id = 0;
    int32_t _min_price = 0;
    std::shared_ptr<textinput::controls::TextInput> _price;
};

}  // namespace Module::Trade::view::sell
