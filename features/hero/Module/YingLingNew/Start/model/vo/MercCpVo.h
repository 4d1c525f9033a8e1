#pragma once
// A star-up composition recipe ("yl_compose.xml"): the two material heroes,
// the level the hero needs and the item it takes.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercCpVo : public runtime::Record {
public:
    VELMORA_RECORD(MercCpVo,
        (int32_t, id),
        (int32_t, mer1),
        (int32_t, mer2),
        (int32_t, lv),
        (int32_t, stuff_id))
};

}  // namespace Module::YingLingNew::Start::model::vo
