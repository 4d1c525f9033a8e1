/*
 * Defines the three record types of the login tables together, apart from their headers.
 */
#include "login/GameBase/Login/model/RadomName.h"
#include "login/GameBase/Login/model/RandName.h"
#include "login/GameBase/Login/model/SelectRoleCfg.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace GameBase::Login::model {

VELMORA_DEFINE_RECORDS(SelectRoleCfg, RandName, RadomName)

}  // namespace GameBase::Login::model
