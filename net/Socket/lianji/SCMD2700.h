#pragma once
// The alchemy state: prices, free tries, bars and level.
#include "net/Socket/Message.h"

namespace Socket::lianji {

class SCMD2700 : public Message {
public:
    VELMORA_COMMAND(2700)
    VELMORA_MESSAGE(SCMD2700,
        (int, a_nextCost),
        (int, b_nextTenCost),
        (Int8, c_freeTimes),
        (Int16, d_exp),
        (Int16, e_maxExp),
        (int, f_pool),
        (Int16, g_lianjiLv),
        (Int32, h_lianExp))
};

}  // namespace Socket::lianji
