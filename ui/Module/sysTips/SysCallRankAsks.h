#pragma once
// What the system controller tells the summon-event ranking: its reward of a
// kind was taken.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::sysTips {

struct SysCallRankAsks {
    static constexpr const char* NAME = "SysCallRankAsks";
    virtual ~SysCallRankAsks() = default;

    virtual void setCallRewardTaken(int32_t /*kind*/, bool /*taken*/) {
        common::Seams::unanswered(NAME, "setCallRewardTaken");
    }
};

}  // namespace Module::sysTips
