// The field tables of the record classes of this package.
#include "battle/Module/Copy/Hide/model/HideVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::Copy::Hide::model {

VELMORA_DEFINE_RECORDS(HideVo)

}  // namespace Module::Copy::Hide::model
