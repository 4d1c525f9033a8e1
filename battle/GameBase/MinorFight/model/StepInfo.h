#pragma once
// One move of a walk step: a unit's target cell.
#include <cstdint>

namespace GameBase::MinorFight::model {

class StepInfo {
public:
    int32_t targetX = 0;
    int32_t targetY = 0;
    // Unit key of the monster; 0 for the player's figure.
    int32_t MongId = 0;
};

}  // namespace GameBase::MinorFight::model
