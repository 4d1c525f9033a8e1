/*
 * Holds the single out-of-line definition of VipLevelVo's record support, generated by macro.
 */
#include "mainscreen/GameBase/vip/model/VipLevelVo.h"
#include "net/Socket/vipCmd/SCMDVIPPrivilege.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace GameBase::vip::model {

VELMORA_DEFINE_RECORDS(VipLevelVo)

}  // namespace GameBase::vip::model
