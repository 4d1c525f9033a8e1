// The field tables of the record classes of this package.
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::Copy::Entry::model {

VELMORA_DEFINE_RECORDS(CopyVo)

}  // namespace Module::Copy::Entry::model
