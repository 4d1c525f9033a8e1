#pragma once
// Renames the guild.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1165 : public Message {
public:
    VELMORA_REQUEST(1165)
    VELMORA_MESSAGE(CCMD1165,
        (String, a_newGuildName))
};

}  // namespace Socket::guildCmd
