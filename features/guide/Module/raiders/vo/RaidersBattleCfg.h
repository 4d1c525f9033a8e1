#pragma once
// One entry of the battle help page ("raiders_battle_info.xml").
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::raiders::vo {

class RaidersBattleCfg : public runtime::Record {
public:
    VELMORA_RECORD(RaidersBattleCfg, (int32_t, id), (std::string, name), (std::string, des))
};

}  // namespace Module::raiders::vo
