#pragma once
// The career corrections of one advancement level ("yingling_advance_fix.xml"):
// E<attribute><career>, attribute 1 strength, 2 intelligence, 3 agility.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::YLAdvance::manager::vo {

class YLAdvanceFixCfg : public runtime::Record {
public:
    VELMORA_RECORD(YLAdvanceFixCfg,
        (int32_t, id),
        (int32_t, E11), (int32_t, E12), (int32_t, E13), (int32_t, E14), (int32_t, E15),
        (int32_t, E21), (int32_t, E22), (int32_t, E23), (int32_t, E24), (int32_t, E25),
        (int32_t, E31), (int32_t, E32), (int32_t, E33), (int32_t, E34), (int32_t, E35))
};

}  // namespace Module::YingLingNew::YLAdvance::manager::vo
