/*
 * Gives a slot type's row its id, icon and name; the advancement store keeps the rows in a map by
 * that id.
 */
#pragma once
// One advancement slot type ("yingling_advance_type.xml").
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::YLAdvance::manager::vo {

class YLAdvanceTypeCfg : public runtime::Record {
public:
    VELMORA_RECORD(YLAdvanceTypeCfg,
        (int32_t, id),
        (int32_t, icon),
        (std::string, name))
};

}  // namespace Module::YingLingNew::YLAdvance::manager::vo
