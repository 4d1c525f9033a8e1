#pragma once
// One row of "gem_hole.xml": the hero level from which a gem hole is open.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::gem::vo {

class GemLvCfg : public runtime::Record {
public:
    VELMORA_RECORD(GemLvCfg, (int32_t, id), (int32_t, lv))
};

}  // namespace Module::gem::vo
