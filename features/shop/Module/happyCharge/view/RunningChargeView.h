#pragma once
// The cumulative recharge page (window key 99): the tiers of its activity's spending.
#include <string>

#include "features/shop/Module/happyCharge/view/RunningTierView.h"

namespace Module::happyCharge::view {

class RunningChargeView : public RunningTierView {
public:
    static const Texts TEXTS;

    RunningChargeView();
    std::string className() const override { return "RunningChargeView"; }
};

}  // namespace Module::happyCharge::view
