#pragma once
// Partial: the consecutive-login controller fills it; the feature completes it.
// The consecutive-login rewards: how many can be taken now and whether the
// current turn still has rewards to show.
#include <cstdint>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::continueLoginReward::model {

class ContinueLoginRewardManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(ContinueLoginRewardManager, Shared, getInstance, Account)
public:
    ContinueLoginRewardManager() = default;

    std::string className() const override { return "ContinueLoginRewardManager"; }

    // Rewards that can be taken now; 0 while there is no information.
    int32_t getLeftTime() const { return 0; }
    // False exactly when every reward of the current turn is taken; true without information.
    bool isNotShow() const { return true; }
};

}  // namespace Module::continueLoginReward::model
