#pragma once
// Experience of one star grade at one level ("yl_exp.xml"; the row's id is the star).
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercExpCfgVo : public runtime::Record {
public:
    VELMORA_RECORD(MercExpCfgVo,
        (int32_t, star),
        (int32_t, lv),
        (int32_t, needExp),
        (int32_t, killExp))
};

}  // namespace Module::YingLingNew::Start::model::vo
