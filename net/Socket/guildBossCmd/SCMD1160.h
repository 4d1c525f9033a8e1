#pragma once
// The merit ranking; a place is the index plus 1.
#include "net/Socket/Message.h"
#include "net/Socket/guildBossCmd/SCMD1160Rank.h"

namespace Socket::guildBossCmd {

class SCMD1160 : public Message {
public:
    VELMORA_COMMAND(1160)
    VELMORA_MESSAGE(SCMD1160,
        (Array<SCMD1160Rank>, a_ranks, proto))
};

}  // namespace Socket::guildBossCmd
