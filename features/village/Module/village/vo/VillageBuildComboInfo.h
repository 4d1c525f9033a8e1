#pragma once
// A combo in force: the level it reaches and the grid positions of its two members.
#include <cstdint>
#include <memory>

#include "features/village/Module/village/vo/VillageBuildComboVo.h"

namespace Module::village::vo {

struct VillageBuildComboInfo {
    int32_t combo_id = 0;
    std::shared_ptr<VillageBuildComboVo> comboCfg;
    int32_t pos_1 = 0;
    int32_t pos_2 = 0;
};

}  // namespace Module::village::vo
