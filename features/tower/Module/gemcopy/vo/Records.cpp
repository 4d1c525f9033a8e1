// The field tables of the gem tower's table records.
#include "features/tower/Module/gemcopy/vo/GemCopyVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::gemcopy::vo {

VELMORA_DEFINE_RECORDS(GemCopyVo)

}  // namespace Module::gemcopy::vo
