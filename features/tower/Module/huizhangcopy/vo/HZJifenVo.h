#pragma once
// One row of the tower points exchange ("emblem_copy_jifen.xml").
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::huizhangcopy::vo {

class HZJifenVo : public runtime::Record {
public:
    VELMORA_RECORD(HZJifenVo, (int32_t, id), (int32_t, goodsId), (int32_t, integral))
};

}  // namespace Module::huizhangcopy::vo
