#pragma once
// One row of "emblem_strong_cost.xml", keyed by the level before the step: the
// gold of one strengthening step for each emblem kind.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::emblem::vo {

class EmblemCostCfg : public runtime::Record {
public:
    VELMORA_RECORD(EmblemCostCfg, (int32_t, id), (int32_t, type1), (int32_t, type2), (int32_t, type3))
};

}  // namespace Module::emblem::vo
