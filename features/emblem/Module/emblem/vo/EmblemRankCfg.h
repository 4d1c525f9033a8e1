#pragma once
// One row of "emblem_jinjie_info.xml", keyed by grade: the advance's chance and
// materials, and the grade's attribute bonus. The two fractions stay
// not-a-number when the row leaves them out.
#include <cmath>
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::emblem::vo {

class EmblemRankCfg : public runtime::Record {
public:
    VELMORA_RECORD(EmblemRankCfg, (int32_t, id), (double, success_rate, NAN), (double, att_rate, NAN),
                   (int32_t, cost_item), (int32_t, cost_num), (int32_t, protect_cost), (int32_t, cost))
};

}  // namespace Module::emblem::vo
