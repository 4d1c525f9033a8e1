#pragma once
// Asks for the current guild boss.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class CCMD1156 : public Message {
public:
    VELMORA_REQUEST(1156)
    VELMORA_MESSAGE(CCMD1156)
};

}  // namespace Socket::guildBossCmd
