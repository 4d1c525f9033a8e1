// The field table of the awakening row.
#include "features/herogrowth/Module/vocationAwake/model/vo/VocationAwakeVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::vocationAwake::model::vo {

VELMORA_DEFINE_RECORDS(VocationAwakeVo)

}  // namespace Module::vocationAwake::model::vo
