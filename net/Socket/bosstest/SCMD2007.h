#pragma once
// The boss trial's counters after a fight.
#include "net/Socket/Message.h"

namespace Socket::bosstest {

class SCMD2007 : public Message {
public:
    VELMORA_COMMAND(2007)
    VELMORA_MESSAGE(SCMD2007,
        (Int16, a_times),
        (Int16, b_total_times),
        (Int16, c_free_times),
        (Int32, d_consume),
        (Int32, e_tiLi))
};

}  // namespace Socket::bosstest
