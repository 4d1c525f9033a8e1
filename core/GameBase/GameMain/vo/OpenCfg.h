#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::GameMain::vo {

// The unlock rule of one feature.
class OpenCfg : public runtime::Record {
public:
    int32_t id = 0;
    int32_t lv = 0;   // lowest role level
    int32_t dun = 0;  // dungeon that must be open too; 0 for none
    std::string open_des;
    std::string enopen_des;  // shown in the warning tip while locked
    int32_t sort = 0;        // place on the main screen; shown from 1 up

    std::string className() const override { return "OpenCfg"; }
    const runtime::FieldTable& fields() const override { return table(); }
    static const runtime::FieldTable& table() {
        static const runtime::FieldTable t = runtime::FieldTable()
                                                 .field("id", &OpenCfg::id)
                                                 .field("lv", &OpenCfg::lv)
                                                 .field("dun", &OpenCfg::dun)
                                                 .field("open_des", &OpenCfg::open_des)
                                                 .field("enopen_des", &OpenCfg::enopen_des)
                                                 .field("sort", &OpenCfg::sort);
        return t;
    }
};

}  // namespace GameBase::GameMain::vo
