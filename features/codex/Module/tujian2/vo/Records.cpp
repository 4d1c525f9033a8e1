// The field tables of the codex's table records.
#include "features/codex/Module/tujian/model/TuJianZuHeVo.h"
#include "features/codex/Module/tujian2/vo/TujianVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::tujian2::vo {

VELMORA_DEFINE_RECORDS(TujianVo)

}  // namespace Module::tujian2::vo

namespace Module::tujian::model {

VELMORA_DEFINE_RECORDS(TuJianZuHeVo)

}  // namespace Module::tujian::model
