#pragma once
// A growth material and where to get it ("yl_cp_des.xml").
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercStuff2Vo : public runtime::Record {
public:
    VELMORA_RECORD(MercStuff2Vo,
        (int32_t, id),
        (int32_t, type),
        (std::string, des),
        (int32_t, dun_type),
        (int32_t, show_type))

    // Dungeon ids, written in the table as "[a,b,...]".
    std::vector<int32_t> dun_id;
};

}  // namespace Module::YingLingNew::Start::model::vo
