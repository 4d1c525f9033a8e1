#pragma once
// A hero fragment ("yingling_cp_stuff.xml"; item_id is the row's id).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercStuff1Vo : public runtime::Record {
public:
    VELMORA_RECORD(MercStuff1Vo,
        (int32_t, item_id),
        (int32_t, merc_id),
        (std::string, des))
};

}  // namespace Module::YingLingNew::Start::model::vo
