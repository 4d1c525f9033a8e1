#pragma once
// A stage frame rate of the test's choosing.
#include <memory>

#include "services/common/Seams/Seam.h"
#include "services/common/Time/StageFrameRateAsks.h"

namespace testsupport {

struct FixedFrameRate : common::Time::StageFrameRateAsks {
    explicit FixedFrameRate(double rate) : rate(rate) {}
    double frameRate() override { return rate; }
    double rate;
};

inline void provideFrameRate(double rate) {
    common::Seams::Seam<common::Time::StageFrameRateAsks>::provide(std::make_shared<FixedFrameRate>(rate));
}

}  // namespace testsupport
