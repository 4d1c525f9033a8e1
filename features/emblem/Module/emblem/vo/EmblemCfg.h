#pragma once
// One row of "emblem_info.xml": the attribute an emblem definition gives per
// strengthening level.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::emblem::vo {

class EmblemCfg : public runtime::Record {
public:
    VELMORA_RECORD(EmblemCfg, (int32_t, id), (std::string, type), (int32_t, value))
};

}  // namespace Module::emblem::vo
