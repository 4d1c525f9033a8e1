#pragma once
// The trading house's event names on the global bus.
namespace Module::Trade {

struct TradeEvent {
    // A market reply arrived (2600 of kind 1).
    static constexpr const char* TRADE_INFO_CHANGE = "trade_info_change";
    // An own-listings reply arrived (2600 of any other kind).
    static constexpr const char* TRADE_MY_INFO_CHANGE = "trade_my_info_change";
    static constexpr const char* TRADE_SHOW_SELECT = "trade_show_select";
    // A bag cell of the item picker was touched; the payload is its world id.
    static constexpr const char* TRADE_TOUCH_ITEM = "trade_touch_item";
    // The opened listing's item record arrived.
    static constexpr const char* TRADE_BUY_INFO_CHANGE = "trade_buy_info_change";
};

}  // namespace Module::Trade
