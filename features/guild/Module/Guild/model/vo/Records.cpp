// The field tables of the guild's table records.
#include "features/guild/Module/Guild/model/vo/GuildBuildCostVo.h"
#include "features/guild/Module/Guild/model/vo/GuildDevoteLvVo.h"
#include "features/guild/Module/Guild/model/vo/GuildShopVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::Guild::model::vo {

VELMORA_DEFINE_RECORDS(GuildDevoteLvVo, GuildBuildCostVo, GuildShopVo)

}  // namespace Module::Guild::model::vo
