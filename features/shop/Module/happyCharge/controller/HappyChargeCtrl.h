#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The recharge rewards' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::happyCharge::controller {

class HappyChargeCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(HappyChargeCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_REWARD_ITEMS = 4104;
    static constexpr int32_t CMD_RUNNING_REWARD = 4102;

    HappyChargeCtrl();

    std::string className() const override { return "HappyChargeCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<HappyChargeCtrl>::endIfCurrent(this); }

    // Asks for the reward items of the recharge rewards.
    void requestAwardItem();

    // Asks for the states of the running reward kinds 2 and 3.
    void initHappyCharge();
};

}  // namespace Module::happyCharge::controller
