// The field tables of the hero records.
#include "features/hero/Module/YingLingNew/Start/model/vo/MercAttCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercExpCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercSkillCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::YingLingNew::Start::model::vo {

VELMORA_DEFINE_RECORDS(MercBaseInfo, MercInitCfgVo, MercAttCfgVo, MercExpCfgVo, MercSkillCfgVo, MercTuPoCfgVo,
                       MercZhaoHuanCfgVo, MercComboVo)

}  // namespace Module::YingLingNew::Start::model::vo
