#pragma once
// One guide of "newer_guide.xml": what starts it, what it shows and what ends it.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/geom/Rectangle.h"

namespace GameBase::NewerGuide::model {

struct GuideConfigVo {
    int32_t id = 0;
    int32_t type = 0;
    bool isValid = false;
    std::string birthTrigger;
    int32_t birthTriggerV = 0;
    int32_t lastId = 0;
    std::string dieTrigger;
    std::string dieTriggerV;
    int32_t HandDir = 0;
    int32_t HandX = 0;
    int32_t HandY = 0;
    runtime::Rectangle TargetRect{0, 0, 1, 1};
    int32_t ForceType = 0;
    double MaskAlpha = NAN;
    std::string Reserved1;
    std::string CursorName;
    std::vector<int32_t> InvalidWho;
    std::vector<int32_t> ValidWho;
};

}  // namespace GameBase::NewerGuide::model
