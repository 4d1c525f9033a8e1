// The field tables of the world boss's table records.
#include "features/boss/Module/airBoss/model/AirBossAwardVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::airBoss::model {

VELMORA_DEFINE_RECORDS(AirBossAwardVo)

}  // namespace Module::airBoss::model
