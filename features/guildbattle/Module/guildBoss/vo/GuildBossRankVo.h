#pragma once
// One reward of "guild_boss_award.xml": which ranks receive it, the item and its count.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::guildBoss::vo {

class GuildBossRankVo : public runtime::Record {
public:
    VELMORA_RECORD(GuildBossRankVo, (int32_t, id), (std::string, requirement), (int32_t, goodsId),
                   (std::string, description), (int32_t, num))
};

}  // namespace Module::guildBoss::vo
