#pragma once
// The cumulative consumption page (window key 100): the tiers of its activity's spending.
#include <string>

#include "features/shop/Module/happyCharge/view/RunningTierView.h"

namespace Module::happyCharge::view {

class RunningConsumptionView : public RunningTierView {
public:
    static const Texts TEXTS;

    RunningConsumptionView();
    std::string className() const override { return "RunningConsumptionView"; }
};

}  // namespace Module::happyCharge::view
