#pragma once
// The boss trial's state: paid and free tries, the price of the next try and the opened bosses.
#include "net/Socket/Message.h"
#include "net/Socket/bosstest/SCMD2006.h"

namespace Socket::bosstest {

class SCMD2005 : public Message {
public:
    VELMORA_COMMAND(2005)
    VELMORA_MESSAGE(SCMD2005,
        (Int32, a_times),
        (Int32, b_totalTimes),
        (Int32, c_freeTimes),
        (Int32, d_consume),
        (Array<SCMD2006>, e_bossList, proto),
        (Int32, f_tiLi))
};

}  // namespace Socket::bosstest
