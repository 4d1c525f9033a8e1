#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::GameMain::vo {

// The unlock rule of one feature.
class OpenCfg : public runtime::Record {
public:
    VELMORA_RECORD(OpenCfg,
        (int32_t, id),
        (int32_t, lv),   // lowest role level
        (int32_t, dun),  // dungeon that must be open too; 0 for none
        (std::string, open_des),
        (std::string, enopen_des),  // shown in the warning tip while locked
        (int32_t, sort))            // place on the main screen; shown from 1 up
};

}  // namespace GameBase::GameMain::vo
