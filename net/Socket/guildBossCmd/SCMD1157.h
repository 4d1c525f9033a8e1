#pragma once
// The boss fight may start, in this copy.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class SCMD1157 : public Message {
public:
    VELMORA_COMMAND(1157)
    VELMORA_MESSAGE(SCMD1157,
        (Int32, a_copyId))
};

}  // namespace Socket::guildBossCmd
