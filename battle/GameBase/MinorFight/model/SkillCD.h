#pragma once
// Cool-downs of one unit's four skill slots in a hand battle; below 1 is ready.
#include <cstdint>

namespace GameBase::MinorFight::model {

class SkillCD {
public:
    int32_t id = 0;
    int32_t cd1 = 0;
    int32_t cd2 = 0;
    int32_t cd3 = 0;
    int32_t cd4 = 0;
};

}  // namespace GameBase::MinorFight::model
