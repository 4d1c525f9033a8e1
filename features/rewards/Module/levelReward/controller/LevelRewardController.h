#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The level rewards' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::levelReward::controller {

class LevelRewardController : public MVCBase::MGController {
public:
    static std::shared_ptr<LevelRewardController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "LevelRewardController is a singleton!" while the instance exists.
    LevelRewardController();

    std::string className() const override { return "LevelRewardController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::levelReward::controller
