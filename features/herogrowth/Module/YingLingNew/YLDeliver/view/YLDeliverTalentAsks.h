#pragma once
// What the growth transfer asks of the talents, which build on this feature's
// neighbours and not on it: a hero's talent level. Unanswered: 0.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew::YLDeliver::view {

struct YLDeliverTalentAsks {
    static constexpr const char* NAME = "YLDeliverTalentAsks";
    virtual ~YLDeliverTalentAsks() = default;

    virtual int32_t talentNum(int32_t /*mercId*/) {
        ::common::Seams::unanswered(NAME, "talentNum");
        return 0;
    }
};

}  // namespace Module::YingLingNew::YLDeliver::view
