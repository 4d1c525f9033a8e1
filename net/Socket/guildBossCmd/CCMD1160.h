#pragma once
// Asks for the merit ranking.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class CCMD1160 : public Message {
public:
    VELMORA_REQUEST(1160)
    VELMORA_MESSAGE(CCMD1160)
};

}  // namespace Socket::guildBossCmd
