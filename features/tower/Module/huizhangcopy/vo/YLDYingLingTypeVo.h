#pragma once
// A hero family's bonus enemy type in the hero hall ("yl_dian_yLType.xml"); `id` is the hero's mainId.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::huizhangcopy::vo {

class YLDYingLingTypeVo : public runtime::Record {
public:
    VELMORA_RECORD(YLDYingLingTypeVo, (int32_t, id), (int32_t, yingLingId), (int32_t, monsterTypeId))
};

}  // namespace Module::huizhangcopy::vo
