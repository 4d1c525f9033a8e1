#pragma once
// One row of the transfer cost table ("yingling_deliver.xml"): up to the measure
// `num` of growth kind `id`, moving it costs `item_num` of item `item_id`.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::YLDeliver::manager {

class YLDeliverCfg : public runtime::Record {
public:
    VELMORA_RECORD(YLDeliverCfg,
        (int32_t, id),
        (int32_t, num),
        (int32_t, item_num),
        (int32_t, item_id))
};

}  // namespace Module::YingLingNew::YLDeliver::manager
