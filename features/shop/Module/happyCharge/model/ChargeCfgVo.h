#pragma once
// One reward row of a recharge tier type, as message 4104 sent it. Its level
// is its position in its type's list, so rows are only compared by identity.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace Module::happyCharge::model {

class ChargeCfgVo : public runtime::Object {
public:
    std::string className() const override { return "ChargeCfgVo"; }

    int32_t type = 0;
    // The cumulative amount at which the tier is reached (the unit of 4102's remaining amount).
    int32_t tag = 0;
    int32_t goodsId = 0;
    std::string des;
    // First-recharge rows: the career meant, 0 for all.
    int32_t career = 0;
    std::string name;
    int32_t num = 0;
};

}  // namespace Module::happyCharge::model
