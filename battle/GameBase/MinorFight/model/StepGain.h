#pragma once
// A gain of a walk event.
#include <cstdint>

namespace GameBase::MinorFight::model {

class StepGain {
public:
    static constexpr int32_t DIAMOND = 1;
    static constexpr int32_t GOLD = 2;
    static constexpr int32_t WOOD = 3;
    static constexpr int32_t EXP = 4;
    static constexpr int32_t GOODS = 5;

    int32_t type = 0;
    uint32_t num = 0;
};

}  // namespace GameBase::MinorFight::model
