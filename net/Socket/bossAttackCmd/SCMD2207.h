#pragma once
// The list of attack bosses.
#include "net/Socket/Message.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"

namespace Socket::bossAttackCmd {

class SCMD2207 : public Message {
public:
    VELMORA_COMMAND(2207)
    VELMORA_MESSAGE(SCMD2207,
        (Array<SCMD2207Node>, a_recordList, proto))
};

}  // namespace Socket::bossAttackCmd
