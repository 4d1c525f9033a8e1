#pragma once
// One step of a walk. A list is null when nothing of its kind moves.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/GameBase/MinorFight/model/StepInfo.h"

namespace GameBase::MinorFight::model {

class SingleStep {
public:
    using Moves = std::vector<StepInfo>;
    int32_t stepNo = 0;
    int32_t explor = 0;
    std::shared_ptr<Moves> MonMoveInfos;
    std::shared_ptr<Moves> RoleMoveInfos;
};

}  // namespace GameBase::MinorFight::model
