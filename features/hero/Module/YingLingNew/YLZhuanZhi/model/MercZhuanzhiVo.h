#pragma once
// One vocation-change row ("yl_zhuanzhi.xml"): places 0 to 4 of `gvocations`
// hold the five target vocations.
#include <array>
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::YLZhuanZhi::model {

class MercZhuanzhiVo : public runtime::Record {
public:
    static constexpr int VOCATIONS = 5;

    VELMORA_RECORD(MercZhuanzhiVo,
        (int32_t, id),
        (int32_t, star),
        (int32_t, state))

    std::array<int32_t, VOCATIONS> gvocations{};
};

}  // namespace Module::YingLingNew::YLZhuanZhi::model
