#pragma once
// The tour's welfare stops (welfare, welfarefl, welfarehd, welfarebox, luckydraw,
// stamina, codes, recharge),
// registered by the welfare feature's module.
namespace Module::Welfare::visits {

void addTourStops();

}  // namespace Module::Welfare::visits
