#pragma once
// One detail line of a help topic ("raiders_info.xml"): `type` is the topic's
// main entry id, `sys_id` the window the line leads to (0: none).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::raiders::vo {

class RaidersInfo : public runtime::Record {
public:
    VELMORA_RECORD(RaidersInfo, (int32_t, id), (int32_t, type), (std::string, des), (int32_t, sys_id))
};

}  // namespace Module::raiders::vo
