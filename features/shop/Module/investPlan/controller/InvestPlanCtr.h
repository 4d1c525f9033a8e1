#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The investment plans' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::investPlan::controller {

class InvestPlanCtr : public MVCBase::MGController {
    VELMORA_SINGLETON(InvestPlanCtr, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_INVEST_PLANS = 4703;

    InvestPlanCtr();

    std::string className() const override { return "InvestPlanCtr"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<InvestPlanCtr>::endIfCurrent(this); }

    // Asks for the plans and their rewards.
    void getInvestCfgInfo();

    // Asks for the player's plans.
    void toGetInvestPlanInfoList();
};

}  // namespace Module::investPlan::controller
