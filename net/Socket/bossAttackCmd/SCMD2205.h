#pragma once
// The result of a boss-attack battle.
#include "net/Socket/Message.h"

namespace Socket::bossAttackCmd {

class SCMD2205 : public Message {
public:
    VELMORA_COMMAND(2205)
    VELMORA_MESSAGE(SCMD2205,
        (Array<int>, a_ylList, proto),
        (int, b_gold),
        (int, c_exp))
};

}  // namespace Socket::bossAttackCmd
