/*
 * Answers both questions afresh on each call, the stamina from the currencies record and the cap
 * from the VIP manager, and keeps nothing itself.
 */
#include "mainscreen/Module/Economy/NotifyMainScreenAnswers.h"

#include "mainscreen/GameBase/vip/model/VIPPrivilege.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"

namespace Module::Economy {

int64_t NotifyMainScreenAnswers::power() { return EconomyManager::getInstance().economy().power; }

// No manager, one not yet initialised, or no privilege entry gives an empty result, which a caller
// can tell from a cap of 0.
std::optional<int32_t> NotifyMainScreenAnswers::vipPowerLimit() {
    auto vip = GameBase::vip::model::VipManager::existing();
    if (!vip || !vip->hasInit()) return std::nullopt;
    auto privilege = vip->getCurPrivilegeByType(GameBase::vip::model::VIPTypeDefine::POWER_LIMIT_TYPE);
    if (!privilege) return std::nullopt;
    return privilege->limit;
}

}  // namespace Module::Economy
