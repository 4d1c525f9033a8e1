#pragma once
// One guild level and the guild devote it needs ("guild_Level_up.xml").
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::Guild::model::vo {

class GuildDevoteLvVo : public runtime::Record {
public:
    VELMORA_RECORD(GuildDevoteLvVo,
        (int32_t, id),
        (int32_t, cost))
};

}  // namespace Module::Guild::model::vo
