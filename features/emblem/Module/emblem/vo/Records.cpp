// The field tables of the emblem table records.
#include "features/emblem/Module/emblem/vo/EmblemCfg.h"
#include "features/emblem/Module/emblem/vo/EmblemCostCfg.h"
#include "features/emblem/Module/emblem/vo/EmblemRankCfg.h"
#include "features/emblem/Module/emblem/vo/EmblemUpstarCfg.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::emblem::vo {

VELMORA_DEFINE_RECORDS(EmblemCfg, EmblemRankCfg, EmblemUpstarCfg, EmblemCostCfg)

}  // namespace Module::emblem::vo
