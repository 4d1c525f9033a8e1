// The field tables of the defeat hint's rows.
#include "features/herogrowth/Module/StrongAwake/vo/StrongAwakeBtnVo.h"
#include "features/herogrowth/Module/StrongAwake/vo/StrongAwakeTipVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::StrongAwake::vo {

VELMORA_DEFINE_RECORDS(StrongAwakeTipVo, StrongAwakeBtnVo)

}  // namespace Module::StrongAwake::vo
