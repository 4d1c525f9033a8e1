// The field tables of the record classes of this package.
#include "core/GameBase/GameMain/vo/OpenCfg.h"
#include "core/GameBase/GameMain/vo/RoleIndexCfg.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace GameBase::GameMain::vo {

VELMORA_DEFINE_RECORDS(OpenCfg, RoleIndexCfg)

}  // namespace GameBase::GameMain::vo
