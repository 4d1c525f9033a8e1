/*
 * Gives each kind of scene unit a number; the values are not contiguous, jumping from 6 to 10, so
 * they cannot serve as dense array indexes or loop bounds.
 */
#pragma once
// Kinds of units on the scene.
#include <cstdint>

namespace GameBase::MinorFight::model::mfconst {

class UnitType {
public:
    static constexpr int32_t ROLE = 0;
    static constexpr int32_t BOSS_MON = 1;
    static constexpr int32_t MOVE_MON = 2;
    static constexpr int32_t CAIJI = 3;
    static constexpr int32_t EFFECT = 4;
    static constexpr int32_t CAIJI_GAIN = 5;
    static constexpr int32_t CAIJI_DIAN = 6;
    static constexpr int32_t COMMON_ATLAS = 10;
    static constexpr int32_t ICON = 11;
};

}  // namespace GameBase::MinorFight::model::mfconst
