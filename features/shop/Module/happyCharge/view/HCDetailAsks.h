#pragma once
// What the recharge pages ask the equipment feature before they raise
// "only_show_ui_equip_compare": to point its detail window at an item.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::happyCharge::view {

struct HCDetailAsks {
    static constexpr const char* NAME = "HCDetailAsks";
    virtual ~HCDetailAsks() = default;
    virtual void compareTarget(int32_t /*itemId*/) { ::common::Seams::unanswered(NAME, "compareTarget"); }
};

}  // namespace Module::happyCharge::view
