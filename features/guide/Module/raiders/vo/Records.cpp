// The field tables of the help tables' records.
#include "features/guide/Module/raiders/vo/RaidersBattleCfg.h"
#include "features/guide/Module/raiders/vo/RaidersBuffCfg.h"
#include "features/guide/Module/raiders/vo/RaidersInfo.h"
#include "features/guide/Module/raiders/vo/RaidersMainCfg.h"
#include "features/guide/Module/raiders/vo/RaidersMer.h"
#include "features/guide/Module/raiders/vo/RaidersShenqi.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::raiders::vo {

// Each class listed declares its fields with VELMORA_RECORD in its own header; the definitions
// stand in this one source file, so that several files can include those headers without defining
// them twice.
VELMORA_DEFINE_RECORDS(RaidersMainCfg, RaidersInfo, RaidersMer, RaidersShenqi, RaidersBuffCfg, RaidersBattleCfg)

}  // namespace Module::raiders::vo
