#pragma once
// What the star-up recipes ask of the item bag, which lives in a later library:
// how many of an item the player holds. Unanswered: none.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew::YLCompose {

struct YLCPManagerItemAsks {
    static constexpr const char* NAME = "YLCPManagerItemAsks";
    virtual ~YLCPManagerItemAsks() = default;

    virtual int32_t itemCount(int32_t /*cfgId*/) {
        ::common::Seams::unanswered(NAME, "itemCount");
        return 0;
    }
};

}  // namespace Module::YingLingNew::YLCompose
