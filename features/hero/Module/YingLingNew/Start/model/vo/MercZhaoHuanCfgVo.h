#pragma once
// One summoning kind ("yl_zh.xml"; the row's id is the kind). `restimes` is set
// by the summoning screens, never by the table.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercZhaoHuanCfgVo : public runtime::Record {
public:
    VELMORA_RECORD(MercZhaoHuanCfgVo,
        (int32_t, type),
        (int32_t, gold),
        (int32_t, zuanshi),
        (int32_t, shuijing),
        (int32_t, card),
        (std::string, des),
        (std::string, des2),
        (int32_t, freeStartTime),
        (int32_t, times),
        (int32_t, restimes))
};

}  // namespace Module::YingLingNew::Start::model::vo
