#pragma once
// What the VIP views and the daily award window ask of later libraries: item
// and hero definitions, the welfare discount, the item and hero detail windows.
// The feature libraries install these; without a hook the answer is "nothing
// there" (no definition, no discount, no details).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace GameBase::vip::view {

struct VipNeighbours {
    struct Item {
        std::string icon;  // path of the icon picture
        int32_t quality = 0;
        int32_t roleCfg = 0;  // the hero of a hero item; below 1 for other items
        std::string name;
        std::string describe;
    };
    struct Hero {
        int32_t rank = 0;
        int32_t star = 0;
    };
    std::function<std::optional<Item>(int32_t itemId)> item;
    std::function<std::optional<Hero>(int32_t roleCfg)> hero;
    // The welfare activity's discount factor for packs; 1 without one.
    std::function<double()> discount;
    std::function<void(int32_t roleCfg)> showHero;
    // The item's details (the equipment comparison window).
    std::function<void(int32_t itemId)> showItem;
    // The hero whose material is this item; below 1 when none.
    std::function<int32_t(int32_t itemId)> materialHero;

    std::optional<Item> itemOf(int32_t id) const { return item ? item(id) : std::nullopt; }
    double discountFactor() const { return discount ? discount() : 1.0; }

    static VipNeighbours& instance() {
        static VipNeighbours hooks;
        return hooks;
    }
};

}  // namespace GameBase::vip::view
