#pragma once
// How many attack bosses are open for the player.
#include "net/Socket/Message.h"

namespace Socket::bossAttackCmd {

class SCMD2206 : public Message {
public:
    VELMORA_COMMAND(2206)
    VELMORA_MESSAGE(SCMD2206,
        (Int16, a_bossNum))
};

}  // namespace Socket::bossAttackCmd
