#pragma once
// One boss of "guild_boss_config.xml": the level that offers it (its key), the
// boss's monster id and the three rewards shown for it.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::guildBoss::vo {

class GuildBossConfigVo : public runtime::Record {
public:
    VELMORA_RECORD(GuildBossConfigVo, (int32_t, id), (int32_t, bossId), (int32_t, mapMark), (int32_t, goodsId1),
                   (int32_t, num1), (int32_t, goodsId2), (int32_t, num2), (int32_t, goodsId3), (int32_t, num3))
};

}  // namespace Module::guildBoss::vo
