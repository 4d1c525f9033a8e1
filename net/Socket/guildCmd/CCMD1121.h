#pragma once
// Applies to join a guild.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1121 : public Message {
public:
    VELMORA_REQUEST(1121)
    VELMORA_MESSAGE(CCMD1121,
        (Int16, a_guildId))
};

}  // namespace Socket::guildCmd
