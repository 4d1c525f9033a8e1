#pragma once
// One attack boss of the list, with the players who found and last fought it.
#include "net/Socket/Message.h"

namespace Socket::bossAttackCmd {

class SCMD2207Node : public Message {
public:
    VELMORA_MESSAGE(SCMD2207Node,
        (int, a_bossId),
        (int, b_mgId),
        (int, c_power),
        (int, d_totalPower),
        (int, e_time),
        (Int16, f_round),
        (String, g_discoverName),
        (Int16, h_icon),
        (String, i_ksName),
        (Int8, j_bosstype))
};

}  // namespace Socket::bossAttackCmd
