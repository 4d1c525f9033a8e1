#pragma once
// One row of the attribute table "item_attri.xml": the colour grade of an attribute code.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::Item::Record {

class ItemAttriCfg : public runtime::Record {
public:
    VELMORA_RECORD(ItemAttriCfg,
        (int32_t, id),
        (int32_t, quality),
        (std::string, des))
};

}  // namespace Module::Item::Record
