#pragma once
// Partial: the activity chests' controller fills it; the feature completes it.
// The activity-point chests.
#include <cstdint>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::activeReward::model {

class ActiveRewardMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(ActiveRewardMgr, Shared, getInstance, Account)
public:
    ActiveRewardMgr() = default;

    std::string className() const override { return "ActiveRewardMgr"; }

    // Chests that can be claimed now; none before the chest list arrived.
    int32_t getActiveCanGetNum() const { return 0; }
};

}  // namespace Module::activeReward::model
