#pragma once
// Breakthrough rules of one star grade ("yl_tp.xml"; the row's id is the star).
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercTuPoCfgVo : public runtime::Record {
public:
    VELMORA_RECORD(MercTuPoCfgVo,
        (int32_t, star),
        (int32_t, defaultLvLimit),
        (int32_t, lvLimit),
        (int32_t, lvGrap),
        (int32_t, num),
        (int32_t, tpId))
};

}  // namespace Module::YingLingNew::Start::model::vo
