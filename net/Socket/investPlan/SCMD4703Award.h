/*
 * Describes one reward as an element of SCMD4703.b_Award_list; c_invest_id names the plan it
 * belongs to, whose a_id is also Int8.
 */
#pragma once
// An investment reward.
#include "net/Socket/Message.h"

namespace Socket::investPlan {

class SCMD4703Award : public Message {
public:
    VELMORA_MESSAGE(SCMD4703Award,
        (Int8, a_id),
        (Int8, b_lv),
        (Int8, c_invest_id),
        (Int16, d_itemId),
        (Int8, e_itemNum),
        (int, f_gold),
        (int, g_diamond))
};

}  // namespace Socket::investPlan
