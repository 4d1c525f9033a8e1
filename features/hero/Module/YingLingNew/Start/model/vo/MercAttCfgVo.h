#pragma once
// Stat growth of one hero definition ("yl_att.cfg"): values at the starting
// level and their growth per level above it.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercAttCfgVo : public runtime::Record {
public:
    VELMORA_RECORD(MercAttCfgVo,
        (int32_t, mercId),
        (int32_t, attValue),
        (int32_t, defValue),
        (int32_t, hpValue),
        (int32_t, mpValue),
        (int32_t, speedValue),
        (double, attFactor, NAN),
        (double, defFactor, NAN),
        (double, hpFactor, NAN),
        (double, mpFactor, NAN),
        (double, speedFactor, NAN),
        (std::string, des1),
        (std::string, des2),
        (int32_t, zhuanzhi))
};

}  // namespace Module::YingLingNew::Start::model::vo
