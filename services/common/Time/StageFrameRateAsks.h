#pragma once
// What the frame clock asks of the stage proxy (a later library): the stage's
// nominal frame rate.
#include "services/common/Seams/Seam.h"

namespace common::Time {

struct StageFrameRateAsks {
    static constexpr const char* NAME = "StageFrameRateAsks";
    virtual ~StageFrameRateAsks() = default;

    // Frames per second; stageFrameRate() uses its default until one is provided.
    virtual double frameRate() {
        Seams::unanswered(NAME, "frameRate");
        return 0;
    }
};

}  // namespace common::Time
