// The field tables of the cave's table records.
#include "features/cave/Module/cave/vo/CaveEventCfg.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::cave::vo {

VELMORA_DEFINE_RECORDS(CaveEventCfg)

}  // namespace Module::cave::vo
