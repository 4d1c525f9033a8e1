#pragma once
// One goods row of the guild shop: type 1 from "guild_normal_shop.xml", 2 from
// "guild_special_shop.xml" (whose goods need no guild level).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::Guild::model::vo {

class GuildShopVo : public runtime::Record {
public:
    static constexpr int32_t NORMAL = 1;
    static constexpr int32_t SPECIAL = 2;

    VELMORA_RECORD(GuildShopVo,
        (int32_t, id),
        (int32_t, type),
        (std::string, desc),
        (int32_t, costDevote),
        (int32_t, rangeNum),
        (int32_t, openLv))
};

}  // namespace Module::Guild::model::vo
