/*
 * Describes one plan as an element of SCMD4703.a_Invest_list; its a_id has the same Int8 width as
 * CCMD4701.a_investPlanId, which picks the plan to buy.
 */
#pragma once
// An investment plan.
#include "net/Socket/Message.h"

namespace Socket::investPlan {

class SCMD4703Invest : public Message {
public:
    VELMORA_MESSAGE(SCMD4703Invest,
        (Int8, a_id),
        (String, b_name),
        (int, c_need_diamond),
        (int, d_gold),
        (int, e_diamond),
        (Int16, f_rate),
        (Int16, g_itemCfg),
        (Int16, h_itemNum))
};

}  // namespace Socket::investPlan
