// The field tables of the village's table records.
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "features/village/Module/village/vo/VillageDunMonCfg.h"
#include "features/village/Module/village/vo/VillageDunRoleCfg.h"
#include "features/village/Module/village/vo/VillageToolCfg.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::village::vo {

VELMORA_DEFINE_RECORDS(VillageBuildCfg, VillageDunMonCfg, VillageDunRoleCfg, VillageToolCfg)

int32_t VillageBuildCfg::WoodNeed() const {
    const double rate = manager::VillageMgr::getInstance()->_build_wood_des_rate;
    // With a rate of 25, a need of 1000 becomes 750, and 999 gives 749.25, cut to 749. Dividing by
    // 100.0 keeps the fraction that an integer division would lose.
    return static_cast<int32_t>(need_wood * (1.0 - rate / 100.0));
}

}  // namespace Module::village::vo
