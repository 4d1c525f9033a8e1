#pragma once
// The saved state of one guide.
#include <cstdint>

namespace GameBase::NewerGuide::model {

struct GuideStatVo {
    static constexpr int32_t GUIDE_STAT_SLEEP = 0;
    static constexpr int32_t GUIDE_STAT_AWAKE = 1;
    static constexpr int32_t GUIDE_STAT_DEAD = 2;

    int32_t Id = 0;
    int32_t GuideStat = GUIDE_STAT_SLEEP;
};

}  // namespace GameBase::NewerGuide::model
