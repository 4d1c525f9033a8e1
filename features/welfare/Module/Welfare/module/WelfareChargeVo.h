#pragma once
// One recharge offer, a row of "welfare_cz.xml".
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::Welfare::module {

class WelfareChargeVo : public runtime::Record {
public:
    static constexpr int32_t TEXT_BEFORE = 248;
    static constexpr int32_t TEXT_AFTER = 249;

    VELMORA_RECORD(WelfareChargeVo, (int32_t, id), (int32_t, diamond), (int32_t, money), (int32_t, is_double),
                   (double, value, NAN), (int32_t, ex_diamond), (int32_t, hd_id), (int32_t, channel))

    // The order's description: text 248, the diamonds, text 249.
    std::string desc() const;
};

}  // namespace Module::Welfare::module
