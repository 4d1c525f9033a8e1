#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The diamond ranking rewards' controller.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::diamondRankReward::controller {

class DiamondRankRewardController : public MVCBase::MGController {
    VELMORA_SINGLETON(DiamondRankRewardController, Shared, getInstance, Account)
public:
    // The diamond rankings' kinds; their 1306 answers are this feature's.
    static constexpr std::array<int32_t, 5> TYPE_ARR{11, 12, 13, 14, 15};

    DiamondRankRewardController();

    std::string className() const override { return "DiamondRankRewardController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<DiamondRankRewardController>::endIfCurrent(this); }
};

}  // namespace Module::diamondRankReward::controller
