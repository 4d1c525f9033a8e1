#pragma once
// One player that may be robbed, with what robbing him yields.
#include "net/Socket/Message.h"

namespace Socket::pvpCmd {

class SCMD1900Node : public Message {
public:
    VELMORA_MESSAGE(SCMD1900Node,
        (int, a0_accountId),
        (String, a1_name),
        (Int16, b_iconId),
        (Int8, c_lev),
        (int, d_jiangbeiNum),
        (int, e_gold),
        (int, f_exp),
        (int, g_jiangbei),
        (String, h_gonghuiName))
};

}  // namespace Socket::pvpCmd
