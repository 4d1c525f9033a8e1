#pragma once
// The boss that appeared after a dungeon.
#include "net/Socket/Message.h"

namespace Socket::bossAttackCmd {

class SCMD2201 : public Message {
public:
    VELMORA_COMMAND(2201)
    VELMORA_MESSAGE(SCMD2201,
        (int, a_bossId),
        (int, b_monsterGroupId),
        (int, c_time),
        (int, d_power),
        (int, e_totalPower),
        (Int8, f_bosstype))
};

}  // namespace Socket::bossAttackCmd
