/*
 * Brings plans and rewards as two separate arrays; a reward is tied to its plan by c_invest_id,
 * not by nesting.
 */
#pragma once
// The investment plans and their rewards.
#include "net/Socket/Message.h"
#include "net/Socket/investPlan/SCMD4703Award.h"
#include "net/Socket/investPlan/SCMD4703Invest.h"

namespace Socket::investPlan {

class SCMD4703 : public Message {
public:
    VELMORA_COMMAND(4703)
    VELMORA_MESSAGE(SCMD4703,
        (Array<SCMD4703Invest>, a_Invest_list, proto),
        (Array<SCMD4703Award>, b_Award_list, proto))
};

}  // namespace Socket::investPlan
