/*
 * Carries one event of a walk: its type, its key, the step numbers it goes with, and the gains,
 * goods and blood records it brings.
 */
#pragma once
// An event of a walk, bound to a step number.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/GameBase/MinorFight/model/StepGain.h"
#include "battle/GameBase/MinorFight/model/StepGoods.h"
#include "net/Socket/minorFightCmd/SCMD20000EventBlood.h"

namespace GameBase::MinorFight::model {

class StepEventInfo {
public:
    static constexpr int32_t TYPE_BATTLE = 1;
    static constexpr int32_t TYPE_CAIJI = 2;
    static constexpr int32_t TYPE_OPENBOX = 3;
    static constexpr int32_t TYPE_STORY = 4;
    static constexpr int32_t TYPE_HAND_BATTLE = 5;

    using Bloods = std::vector<std::shared_ptr<Socket::minorFightCmd::SCMD20000EventBlood>>;

    int32_t eventId = 0;
    int32_t eventType = 0;
    uint32_t eventKey = 0;
    int32_t useStep = 0;
    std::vector<StepGain> gain;
    std::vector<StepGoods> goods;
    Bloods bloods;

    // Passes a type from 1 to 5 through and turns anything else into 0: type 3 gives 3, type 9
    // gives 0. The range test needs the TYPE_ values to stay consecutive.
    int32_t getStatus() const { return eventType >= TYPE_BATTLE && eventType <= TYPE_HAND_BATTLE ? eventType : 0; }
};

}  // namespace GameBase::MinorFight::model
