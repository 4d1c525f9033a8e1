#pragma once
// The frame clock's rate is the stage proxy's.
#include "services/common/Time/StageFrameRateAsks.h"

namespace velmora::answers {

class StageFrameRateAnswers : public common::Time::StageFrameRateAsks {
public:
    double frameRate() override;
};

}  // namespace velmora::answers
