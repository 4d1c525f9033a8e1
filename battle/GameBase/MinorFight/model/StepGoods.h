#pragma once
// Goods won by a walk event.
#include <cstdint>

#include "battle/GameBase/MinorFight/model/StepGain.h"

namespace GameBase::MinorFight::model {

class StepGoods {
public:
    int32_t type = StepGain::GOODS;
    int32_t goodsCfgId = 0;
    int32_t num = 0;
};

}  // namespace GameBase::MinorFight::model
