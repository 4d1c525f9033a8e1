// The field tables of the record classes of this package.
#include "features/guildbattle/Module/guildBoss/vo/GuildBossConfigVo.h"
#include "features/guildbattle/Module/guildBoss/vo/GuildBossRankVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::guildBoss::vo {

VELMORA_DEFINE_RECORDS(GuildBossConfigVo, GuildBossRankVo)

}  // namespace Module::guildBoss::vo
