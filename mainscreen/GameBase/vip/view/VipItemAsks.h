#pragma once
// What the VIP views and the daily award window ask the items: an item's
// definition and its details window. No definition, no window without an answer.
#include <cstdint>
#include <optional>
#include <string>

#include "services/common/Seams/Seam.h"

namespace GameBase::vip::view {

struct VipItemAsks {
    static constexpr const char* NAME = "VipItemAsks";
    struct Item {
        std::string icon;  // path of the icon picture
        int32_t quality = 0;
        int32_t roleCfg = 0;  // the hero of a hero item; below 1 for other items
        std::string name = {};
        std::string describe = {};
    };
    virtual ~VipItemAsks() = default;
    virtual std::optional<Item> item(int32_t /*itemId*/) {
        common::Seams::unanswered(NAME, "item");
        return std::nullopt;
    }
    // The item's details (the equipment comparison window).
    virtual void showItem(int32_t /*itemId*/) { common::Seams::unanswered(NAME, "showItem"); }
};

}  // namespace GameBase::vip::view
