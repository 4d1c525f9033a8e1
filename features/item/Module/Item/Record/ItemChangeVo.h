#pragma once
// One row of the points-exchange table "point_change.xml".
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::Item::Record {

class ItemChangeVo : public runtime::Record {
public:
    VELMORA_RECORD(ItemChangeVo,
        (int32_t, type),
        (int32_t, id),
        (int32_t, item_id),
        (int32_t, point),
        (std::string, des))
};

}  // namespace Module::Item::Record
