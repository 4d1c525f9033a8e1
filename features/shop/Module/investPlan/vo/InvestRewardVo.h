#pragma once
// One reward of an investment plan, claimed once the player's level reaches its grade.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace Module::investPlan::vo {

class InvestRewardVo : public runtime::Object {
public:
    int32_t id = 0;
    int32_t planId = 0;
    int32_t needDiamond = 0;
    int32_t grade = 0;
    int32_t goodsId = 0;
    int32_t goodsNum = 0;
    int32_t goldNum = 0;
    int32_t diamondNum = 0;

    std::string className() const override { return "InvestRewardVo"; }
};

}  // namespace Module::investPlan::vo
