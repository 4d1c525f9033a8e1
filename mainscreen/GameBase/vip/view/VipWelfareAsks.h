#pragma once
// What the VIP packs ask the welfare activity: its discount factor; 1 (no
// discount) without an answer.
#include "services/common/Seams/Seam.h"

namespace GameBase::vip::view {

struct VipWelfareAsks {
    static constexpr const char* NAME = "VipWelfareAsks";
    virtual ~VipWelfareAsks() = default;
    virtual double discount() {
        common::Seams::unanswered(NAME, "discount");
        return 1.0;
    }
};

}  // namespace GameBase::vip::view
