#pragma once
// What the frame clock asks of the render-step registry (a later library): its
// step, once per runtime frame.
#include "services/common/Seams/Seam.h"

namespace common::Time {

struct GlobalEnterFrameAsks {
    static constexpr const char* NAME = "GlobalEnterFrameAsks";
    virtual ~GlobalEnterFrameAsks() = default;

    virtual void renderStep() { Seams::unanswered(NAME, "renderStep"); }
};

}  // namespace common::Time
