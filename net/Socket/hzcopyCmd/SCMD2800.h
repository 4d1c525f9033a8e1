#pragma once
// The emblem tower's state: the current floor and the resets left.
#include "net/Socket/Message.h"

namespace Socket::hzcopyCmd {

class SCMD2800 : public Message {
public:
    VELMORA_COMMAND(2800)
    VELMORA_MESSAGE(SCMD2800,
        (int, a_towerId),
        (Int8, b_freeRest),
        (Int8, c_vipRest),
        (String, d_bossName))
};

}  // namespace Socket::hzcopyCmd
