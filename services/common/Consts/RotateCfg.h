#pragma once
// One slot of the rotating carousel: which object stands in it now and which
// slot that object starts from in the turn under way.
#include <cstdint>

namespace common::Consts {

struct RotateCfg {
    int32_t index = 0;       // the slot, from 1
    int32_t objIndex = 0;    // the object now in this slot, from 1
    int32_t startindex = 0;  // the slot the object starts from in this turn
    int32_t frame = 0;       // not used
};

}  // namespace common::Consts
