#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The activity points' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::activeReward::controller {

class ActiveRewardCtr : public MVCBase::MGController {
public:
    static std::shared_ptr<ActiveRewardCtr> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "ActiveRewardCtr is a singleton!" while the instance exists.
    ActiveRewardCtr();

    std::string className() const override { return "ActiveRewardCtr"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the reward bags.
    void toGetRewardBagList();

    // Asks for the activity list.
    void toGetActiveList();
};

}  // namespace Module::activeReward::controller
