#pragma once
// Asks for the player's merit and place.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class CCMD1159 : public Message {
public:
    VELMORA_REQUEST(1159)
    VELMORA_MESSAGE(CCMD1159)
};

}  // namespace Socket::guildBossCmd
