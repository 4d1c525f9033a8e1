#pragma once
// One row of a bond ("yl_combo.xml"): the member families and the star every
// member must reach for this row's bonus. A bond is the rows sharing a name
// and members.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercComboVo : public runtime::Record {
public:
    VELMORA_RECORD(MercComboVo,
        (int32_t, id),
        (std::string, name),
        (int32_t, star),
        (std::string, type),
        (int32_t, value),
        (std::string, effect),
        (std::string, des),
        (int32_t, state))

    // Family ids of the members, in table order.
    std::vector<int32_t> role_arr;
};

}  // namespace Module::YingLingNew::Start::model::vo
