#pragma once
// A monster group placed on a fixed cell of a dungeon ("minorFight_specialMG.cfg").
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::Copy::Monster {

class SpecialMG : public runtime::Record {
public:
    VELMORA_RECORD(SpecialMG, (int32_t, id), (int32_t, mgId), (int32_t, x), (int32_t, y))
};

}  // namespace Module::Copy::Monster
