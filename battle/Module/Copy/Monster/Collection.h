#pragma once
// A collectible placed on a dungeon's map ("minorFight_collection.cfg").
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::Copy::Monster {

class Collection : public runtime::Record {
public:
    static constexpr int32_t TYPE_BOX = 2;

    VELMORA_RECORD(Collection, (int32_t, id2), (int32_t, x), (int32_t, y), (int32_t, type), (int32_t, lev),
                   (int32_t, id), (int32_t, resId))
};

}  // namespace Module::Copy::Monster
