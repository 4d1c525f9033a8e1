#pragma once
// One investment plan: its price, its return rate as text and what it gives.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace Module::investPlan::vo {

class InvestPlanVo : public runtime::Object {
public:
    int32_t id = 0;
    std::string investName;
    int32_t diamondNum = 0;
    // The return rate, a number followed by "%".
    std::string scaleStr;
    int32_t goldNum = 0;
    int32_t goodsId = 0;
    int32_t goodsNum = 0;
    int32_t allDiamondNum = 0;

    std::string className() const override { return "InvestPlanVo"; }
};

}  // namespace Module::investPlan::vo
