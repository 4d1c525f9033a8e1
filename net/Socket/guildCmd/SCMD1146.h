#pragma once
// The whole guild battle progress log.
#include "net/Socket/Message.h"
#include "net/Socket/guildCmd/SCMD1147.h"

namespace Socket::guildCmd {

class SCMD1146 : public Message {
public:
    VELMORA_COMMAND(1146)
    VELMORA_MESSAGE(SCMD1146,
        (Array<SCMD1147>, a_list, proto))
};

}  // namespace Socket::guildCmd
