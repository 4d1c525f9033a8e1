#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The diamond ranking rewards' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::diamondRankReward::controller {

class DiamondRankRewardController : public MVCBase::MGController {
public:
    static std::shared_ptr<DiamondRankRewardController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "DiamondRankRewardController is a singleton!" while the instance exists.
    DiamondRankRewardController();

    std::string className() const override { return "DiamondRankRewardController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::diamondRankReward::controller
