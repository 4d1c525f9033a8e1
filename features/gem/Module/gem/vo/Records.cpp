// The field tables of the gem table records.
#include "features/gem/Module/gem/vo/GemLvCfg.h"
#include "features/gem/Module/gem/vo/GemTypeCfg.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::gem::vo {

VELMORA_DEFINE_RECORDS(GemLvCfg, GemTypeCfg)

}  // namespace Module::gem::vo
