#pragma once
// Clears the fight cool-down for diamonds.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class CCMD1162 : public Message {
public:
    VELMORA_REQUEST(1162)
    VELMORA_MESSAGE(CCMD1162)
};

}  // namespace Socket::guildBossCmd
