#pragma once
// One alchemy level ("lianjin_exp_up.xml"): the experience that fills the bar
// of the level before it, and the level's gold bonus.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::lianji::vo {

class LianJinGlodVo : public runtime::Record {
public:
    VELMORA_RECORD(LianJinGlodVo,
        (int32_t, id),
        (int32_t, exp),
        (int32_t, upGold))
};

}  // namespace Module::lianji::vo
