/*
 * Supplies the out-of-line definitions behind the LoginAwardVo record declaration.
 */
#include "mainscreen/GameBase/LoginAward/model/LoginAwardVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace GameBase::LoginAward::model {

VELMORA_DEFINE_RECORDS(LoginAwardVo)

}  // namespace GameBase::LoginAward::model
