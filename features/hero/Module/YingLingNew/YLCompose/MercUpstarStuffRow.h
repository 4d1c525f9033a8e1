#pragma once
// One row of "merc_upstar_stuff.xml" as it is written: the group `id` and the
// material `item_id` (an item or a hero config by `type`) with its amount.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::YLCompose {

class MercUpstarStuffRow : public runtime::Record {
public:
    VELMORA_RECORD(MercUpstarStuffRow,
        (int32_t, id),
        (int32_t, item_id),
        (int32_t, num),
        (int32_t, type))
};

}  // namespace Module::YingLingNew::YLCompose
