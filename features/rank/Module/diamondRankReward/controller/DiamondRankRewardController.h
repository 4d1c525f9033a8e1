#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The diamond ranking rewards' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::diamondRankReward::controller {

class DiamondRankRewardController : public MVCBase::MGController {
    VELMORA_SINGLETON(DiamondRankRewardController, Shared, getInstance, Account)
public:
    DiamondRankRewardController();

    std::string className() const override { return "DiamondRankRewardController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<DiamondRankRewardController>::endIfCurrent(this); }
};

}  // namespace Module::diamondRankReward::controller
