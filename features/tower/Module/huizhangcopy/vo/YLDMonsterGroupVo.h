#pragma once
// One monster group of the hero hall by level ("yl_dian_monsters.xml"); the
// factors keep only their whole part.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::huizhangcopy::vo {

class YLDMonsterGroupVo : public runtime::Record {
public:
    VELMORA_RECORD(YLDMonsterGroupVo, (int32_t, id), (int32_t, level), (int32_t, monsterGroupId), (double, simpFactor),
                   (double, normalFactor), (double, difficultFactor))
};

}  // namespace Module::huizhangcopy::vo
