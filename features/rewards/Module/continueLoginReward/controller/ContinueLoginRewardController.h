#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The consecutive-login rewards' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::continueLoginReward::controller {

class ContinueLoginRewardController : public MVCBase::MGController {
    VELMORA_SINGLETON(ContinueLoginRewardController, Shared, getInstance, Account)
public:
    ContinueLoginRewardController();

    std::string className() const override { return "ContinueLoginRewardController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ContinueLoginRewardController>::endIfCurrent(this); }

    // Asks for the reward states.
    void toGetRewardInfos();
    // Shows the consecutive-login reward view (the welfare hall's key 40); the view comes with its own work.
    void showLoginRewardView();
    int32_t viewRequests() const { return mViewRequests; }

private:
    int32_t mViewRequests = 0;
};

}  // namespace Module::continueLoginReward::controller
