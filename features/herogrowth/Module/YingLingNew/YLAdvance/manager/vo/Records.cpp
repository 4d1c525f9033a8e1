// The field tables of the advancement records.
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceCfg.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceFixCfg.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceTypeCfg.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::YingLingNew::YLAdvance::manager::vo {

// Names the three record classes whose headers are included above; they must be complete types
// here, so a class added to the list needs its header too.
VELMORA_DEFINE_RECORDS(YLAdvanceCfg, YLAdvanceTypeCfg, YLAdvanceFixCfg)

}  // namespace Module::YingLingNew::YLAdvance::manager::vo
