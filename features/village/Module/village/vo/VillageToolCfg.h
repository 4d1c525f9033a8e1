#pragma once
// One wood tool ("village_tool.xml"): `id` is the tool's item id, `time` minutes.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::village::vo {

class VillageToolCfg : public runtime::Record {
public:
    VELMORA_RECORD(VillageToolCfg, (int32_t, id), (int32_t, type), (int32_t, rate), (int32_t, time), (int32_t, canBuy),
                   (int32_t, price))
};

}  // namespace Module::village::vo
