#pragma once
// The stamina purchase reads the player's VIP level (0 before the VIP records exist).
#include "net/GameBase/GameMain/Model/EnergyBuyMgrVipAsks.h"

namespace velmora::answers {

class EnergyBuyMgrVipAnswers : public GameBase::GameMain::Model::EnergyBuyMgrVipAsks {
public:
    int32_t vipLevel() override;
};

}  // namespace velmora::answers
