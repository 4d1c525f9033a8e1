#pragma once
// One monster group of "copy_monsterGroup.cfg".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/lang/Record.h"

namespace Module::Copy::Monster {

class MonsterGroupVo : public runtime::Record {
public:
    VELMORA_RECORD(MonsterGroupVo, (int32_t, id), (int32_t, lev), (std::string, desc), (int32_t, type),
                   (std::string, monsterList), (std::string, name), (int32_t, resId))

    // The ids of monsterList in order, without those that read as 0.
    std::vector<int32_t> monsters() const;
};

}  // namespace Module::Copy::Monster
