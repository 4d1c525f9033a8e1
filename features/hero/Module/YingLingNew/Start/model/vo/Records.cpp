// The field tables of the hero records.
#include "features/hero/Module/YingLingNew/Start/model/vo/MercAttCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MerCpStuffVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercCpVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercExpCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercSkillCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff1Vo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff2Vo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff3Vo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::YingLingNew::Start::model::vo {

// Every class named here lists its fields with VELMORA_RECORD in its own header. A new record
// class needs both its include and its name added here. Members declared outside that macro, such
// as role_arr, dun_id and the skill slots, are not in the field list, so code that fills a record
// by field does not cover them and they must be set separately.
VELMORA_DEFINE_RECORDS(MercBaseInfo, MercInitCfgVo, MercAttCfgVo, MercExpCfgVo, MercSkillCfgVo, MercTuPoCfgVo,
                       MercZhaoHuanCfgVo, MercComboVo, MercCpVo, MerCpStuffVo, MercStuff1Vo, MercStuff2Vo,
                       MercStuff3Vo)

}  // namespace Module::YingLingNew::Start::model::vo
