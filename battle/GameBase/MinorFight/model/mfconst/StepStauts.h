/*
 * Names the states of a walk and the two ways to request a battle; states 1 to 5 equal the event
 * types of StepEventInfo, so getStatus() yields them directly.
 */
#pragma once
// Walk status values and battle request types.
#include <cstdint>

namespace GameBase::MinorFight::model::mfconst {

class StepStauts {
public:
    static constexpr int32_t STAUTS_FREE = 0;
    static constexpr int32_t STAUTS_BATTLE = 1;
    static constexpr int32_t STAUTS_CAIJI = 2;
    static constexpr int32_t STAUTS_OPENBOX = 3;
    static constexpr int32_t STAUTS_STORY = 4;
    static constexpr int32_t STAUTS_HAND_BATTLE = 5;
    static constexpr int32_t BATTLE_TYPE_AUTO = 1;
    static constexpr int32_t BATTLE_TYPE_HAND = 2;
};

}  // namespace GameBase::MinorFight::model::mfconst
