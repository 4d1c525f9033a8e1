/*
 * Returns the VIP manager's level, or 0 while existing() yields no manager.
 */
#include "mainscreen/Answers/EnergyBuyMgrVipAnswers.h"

#include "mainscreen/GameBase/vip/model/VipManager.h"

namespace velmora::answers {

int32_t EnergyBuyMgrVipAnswers::vipLevel() {
    auto vip = GameBase::vip::model::VipManager::existing();
    return vip ? vip->vipLev() : 0;
}

}  // namespace velmora::answers
