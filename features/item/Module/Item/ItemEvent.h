#pragma once
// Names of the item events on the global bus.
namespace Module::Item {

class ItemEvent {
public:
    ItemEvent() = delete;

    // After every change of the bag; no payload.
    static constexpr const char* ITEM_CHANGE = "item_change";
    static constexpr const char* ITEM_GRID_CLICK = "item_grid_click";
    static constexpr const char* ITEM_TOUCH_MER = "item_touch_mer";
    static constexpr const char* ITEM_TOUCH_ITEM = "item_touch_item";
    static constexpr const char* ITEM_TOUCH_MARKET_ITEM = "item_touch_market_item";
    static constexpr const char* ITEM_TOUCH_CHARGE_ITEM = "item_touch_charge_item";
    // The market's purchase states changed; no payload.
    static constexpr const char* MARKET_CHANGE = "market_change";
};

class ItemEventType {
public:
    ItemEventType() = delete;
    static constexpr int ITEM_GET_TYPE_TRADE = 1;
};

}  // namespace Module::Item
