// The field tables of the talent records.
#include "features/skill/Module/skill/vo/TalentAttr.h"
#include "features/skill/Module/skill/vo/TalentAttrGroup.h"
#include "features/skill/Module/skill/vo/TalentSkill.h"
#include "features/skill/Module/skill/vo/TalentXiuLian.h"
#include "features/skill/Module/skill/vo/TalentYingLing.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::skill::vo {

// Defines the records that the headers above declare with VELMORA_RECORD; a new record type has to
// join both the includes and this list.
VELMORA_DEFINE_RECORDS(TalentSkill, TalentYingLing, TalentAttrGroup, TalentAttr, TalentXiuLian)

}  // namespace Module::skill::vo
