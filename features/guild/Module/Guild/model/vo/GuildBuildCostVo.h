#pragma once
// One donation kind with what it costs and earns ("guild_build_cost.xml").
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::Guild::model::vo {

class GuildBuildCostVo : public runtime::Record {
public:
    VELMORA_RECORD(GuildBuildCostVo,
        (int32_t, id),
        (int32_t, gold),
        (int32_t, diamond),
        (int32_t, devote))
};

}  // namespace Module::Guild::model::vo
