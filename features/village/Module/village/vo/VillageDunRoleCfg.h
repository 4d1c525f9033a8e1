#pragma once
// Expedition speed of heroes with `id` stars ("village_role.xml"): `jy` for a
// ranked hero, `not_jy` for one below rank 1.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::village::vo {

class VillageDunRoleCfg : public runtime::Record {
public:
    VELMORA_RECORD(VillageDunRoleCfg, (int32_t, id), (int32_t, jy), (int32_t, not_jy))
};

}  // namespace Module::village::vo
