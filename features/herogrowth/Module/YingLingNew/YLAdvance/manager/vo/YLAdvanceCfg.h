#pragma once
// One advancement level ("yingling_advance.xml"): the slot type and count it asks
// for, and what completing it adds to the attributes of its `add_type` bits.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::YLAdvance::manager::vo {

class YLAdvanceCfg : public runtime::Record {
public:
    VELMORA_RECORD(YLAdvanceCfg,
        (int32_t, id),
        (std::string, name),
        (int32_t, quality),
        (int32_t, icon),
        (int32_t, need_type),
        (int32_t, need_num),
        (int32_t, add_type),
        (int32_t, add_num),
        (int32_t, add_tot))
};

}  // namespace Module::YingLingNew::YLAdvance::manager::vo
