#pragma once
// One entry of the buffs help page ("raiders_buff_info.xml").
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::raiders::vo {

class RaidersBuffCfg : public runtime::Record {
public:
    VELMORA_RECORD(RaidersBuffCfg, (int32_t, id), (int32_t, icon), (std::string, name), (std::string, des))
};

}  // namespace Module::raiders::vo
