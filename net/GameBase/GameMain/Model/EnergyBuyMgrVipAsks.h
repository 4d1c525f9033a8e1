#pragma once
// What the stamina purchase asks of the main screen's VIP records.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace GameBase::GameMain::Model {

struct EnergyBuyMgrVipAsks {
    static constexpr const char* NAME = "EnergyBuyMgrVipAsks";
    virtual ~EnergyBuyMgrVipAsks() = default;

    virtual int32_t vipLevel() {
        common::Seams::unanswered(NAME, "vipLevel");
        return 0;
    }
};

}  // namespace GameBase::GameMain::Model
