#pragma once
// One row of "gem_wear.xml": a hero career's gem kinds, most preferred first.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::gem::vo {

class GemTypeCfg : public runtime::Record {
public:
    VELMORA_RECORD(GemTypeCfg, (int32_t, id), (int32_t, type1), (int32_t, type2), (int32_t, type3), (int32_t, type4),
                   (int32_t, type5))
};

}  // namespace Module::gem::vo
