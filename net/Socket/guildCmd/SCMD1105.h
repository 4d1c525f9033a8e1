#pragma once
// New end of the call-for-help cool-down, server seconds.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1105 : public Message {
public:
    VELMORA_COMMAND(1105)
    VELMORA_MESSAGE(SCMD1105,
        (int, a_callTime))
};

}  // namespace Socket::guildCmd
