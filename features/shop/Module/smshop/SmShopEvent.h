#pragma once
// The mystery shop model's bus events.
namespace Module::smshop {

struct SmShopEvent {
    // The list changed (a new list or a good refreshed in place); no payload.
    static constexpr const char* SM_SHOP_GOODS_CHANGE = "SM_SHOP_GOODS_CHANGE";
    // The list's length, with every list change.
    static constexpr const char* SM_SHOP_ICON_SHOW = "SM_SHOP_ICON_SHOW";
};

}  // namespace Module::smshop
