#pragma once
// One buff a battle action applies.
#include <cstdint>

namespace GameBase::MinorFight::model {

class BuffInfo {
public:
    int32_t id = 0;
    int32_t owner = 0;
    int32_t buffId = 0;
    int32_t buffUID = 0;
    int32_t damage = 0;
    int32_t remainHp = 0;
    // Below 1: the buff ends.
    int32_t remainTime = 0;
};

}  // namespace GameBase::MinorFight::model
