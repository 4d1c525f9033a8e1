#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The level rewards' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::levelReward::controller {

class LevelRewardController : public MVCBase::MGController {
    VELMORA_SINGLETON(LevelRewardController, Shared, getInstance, Account)
public:
    LevelRewardController();

    std::string className() const override { return "LevelRewardController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<LevelRewardController>::endIfCurrent(this); }
};

}  // namespace Module::levelReward::controller
