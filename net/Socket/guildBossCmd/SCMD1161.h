#pragma once
// End of the boss fight cool-down, server seconds.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class SCMD1161 : public Message {
public:
    VELMORA_COMMAND(1161)
    VELMORA_MESSAGE(SCMD1161,
        (uint, a_cdtime))
};

}  // namespace Socket::guildBossCmd
