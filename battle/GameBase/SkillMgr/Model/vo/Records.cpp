// The field tables of the record classes of this package.
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/LeaderSkillVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/SkillBuffInfo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace GameBase::SkillMgr::Model::vo {

VELMORA_DEFINE_RECORDS(BaseSkillMainVo, BaseSkillVo, LeaderSkillVo, SkillBuffInfo)

}  // namespace GameBase::SkillMgr::Model::vo
