#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The activity points' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::activeReward::controller {

class ActiveRewardCtr : public MVCBase::MGController {
    VELMORA_SINGLETON(ActiveRewardCtr, Shared, getInstance, Account)
public:
    ActiveRewardCtr();

    std::string className() const override { return "ActiveRewardCtr"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ActiveRewardCtr>::endIfCurrent(this); }

    // Asks for the reward bags.
    void toGetRewardBagList();

    // Asks for the activity list.
    void toGetActiveList();
};

}  // namespace Module::activeReward::controller
