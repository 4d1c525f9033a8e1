#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The investment plans' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::investPlan::controller {

class InvestPlanCtr : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_INVEST_PLANS = 4703;

    static std::shared_ptr<InvestPlanCtr> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "InvestPlanCtr is a singleton!" while the instance exists.
    InvestPlanCtr();

    std::string className() const override { return "InvestPlanCtr"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the plans and their rewards.
    void getInvestCfgInfo();

    // Asks for the player's plans.
    void toGetInvestPlanInfoList();
};

}  // namespace Module::investPlan::controller
