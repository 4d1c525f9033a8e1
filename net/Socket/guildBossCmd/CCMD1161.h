#pragma once
// Asks for the fight cool-down.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class CCMD1161 : public Message {
public:
    VELMORA_REQUEST(1161)
    VELMORA_MESSAGE(CCMD1161)
};

}  // namespace Socket::guildBossCmd
