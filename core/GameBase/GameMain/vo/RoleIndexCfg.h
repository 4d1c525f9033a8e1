#pragma once
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace GameBase::GameMain::vo {

// The figure index of one hero configuration in the battle scene.
class RoleIndexCfg : public runtime::Record {
public:
    VELMORA_RECORD(RoleIndexCfg,
        (int32_t, id),
        (int32_t, index))
};

}  // namespace GameBase::GameMain::vo
