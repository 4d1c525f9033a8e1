#include "login/GameBase/Login/model/SelectRoleCfg.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace GameBase::Login::model {

VELMORA_DEFINE_RECORDS(SelectRoleCfg)

}  // namespace GameBase::Login::model
