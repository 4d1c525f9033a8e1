#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The consecutive-login rewards' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::continueLoginReward::controller {

class ContinueLoginRewardController : public MVCBase::MGController {
public:
    static std::shared_ptr<ContinueLoginRewardController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "ContinueLoginRewardController is a singleton!" while the instance exists.
    ContinueLoginRewardController();

    std::string className() const override { return "ContinueLoginRewardController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the reward states.
    void toGetRewardInfos();
};

}  // namespace Module::continueLoginReward::controller
