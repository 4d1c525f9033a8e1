#pragma once
// One timed hp change caused by a buff.
#include <cstdint>

namespace GameBase::MinorFight::model {

class BuffDamage {
public:
    int32_t timestamp = 0;
    int32_t ownerId = 0;
    int32_t buffId = 0;
    int32_t damageHp = 0;
    int32_t maxHpChange = 0;
};

}  // namespace GameBase::MinorFight::model
