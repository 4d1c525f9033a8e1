#pragma once
// The result of a robbery with the streak award.
#include "net/Socket/Message.h"

namespace Socket::pvpCmd {

class SCMD1903 : public Message {
public:
    VELMORA_COMMAND(1903)
    VELMORA_MESSAGE(SCMD1903,
        (Int8, a_result),
        (int, b_gold),
        (int, c_exp),
        (int, d_jiangbei),
        (int, e_winNum),
        (Int8, f_awardType),
        (int, g_awardNum))
};

}  // namespace Socket::pvpCmd
