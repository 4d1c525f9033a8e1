#pragma once
// One floor of the emblem tower ("emblem_copy.xml").
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::huizhangcopy::vo {

class HZCopyVo : public runtime::Record {
public:
    VELMORA_RECORD(HZCopyVo, (int32_t, id), (int32_t, bigLev), (int32_t, secondLev), (std::string, name),
                   (int32_t, integral), (int32_t, dropId), (std::string, dropDes), (int32_t, scendId),
                   (int32_t, resetCost), (int32_t, resetId), (int32_t, boss))
    // The floor carries a lord seat.
    bool hasBoss() const { return boss == 1; }
};

}  // namespace Module::huizhangcopy::vo
