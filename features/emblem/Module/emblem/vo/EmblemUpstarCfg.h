#pragma once
// One row of "emblem_upstar.xml", keyed by emblem definition: its level cap and
// what rising its star takes and gives (`next_id` 0 at the top star).
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::emblem::vo {

class EmblemUpstarCfg : public runtime::Record {
public:
    VELMORA_RECORD(EmblemUpstarCfg, (int32_t, id), (int32_t, stuff_id), (int32_t, num), (int32_t, max_lv),
                   (int32_t, need_lv), (int32_t, next_id), (int32_t, cost))
};

}  // namespace Module::emblem::vo
