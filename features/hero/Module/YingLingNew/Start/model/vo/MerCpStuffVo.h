#pragma once
// One material of a composition, star-up or vocation change ("merc_upstar_stuff.xml").
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MerCpStuffVo : public runtime::Record {
public:
    VELMORA_RECORD(MerCpStuffVo,
        (int32_t, id),
        (int32_t, num),
        (int32_t, type))
};

}  // namespace Module::YingLingNew::Start::model::vo
