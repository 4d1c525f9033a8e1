// The field tables of the emblem tower's and the hero hall's table records.
#include "features/tower/Module/huizhangcopy/vo/HZCopyVo.h"
#include "features/tower/Module/huizhangcopy/vo/HZJifenVo.h"
#include "features/tower/Module/huizhangcopy/vo/HZLeiZhuVo.h"
#include "features/tower/Module/huizhangcopy/vo/YLDMonsterGroupVo.h"
#include "features/tower/Module/huizhangcopy/vo/YLDRandomMonsterVo.h"
#include "features/tower/Module/huizhangcopy/vo/YLDYingLingTypeVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::huizhangcopy::vo {

VELMORA_DEFINE_RECORDS(HZCopyVo, HZLeiZhuVo, HZJifenVo, YLDMonsterGroupVo, YLDYingLingTypeVo, YLDRandomMonsterVo)

}  // namespace Module::huizhangcopy::vo
