#pragma once
// Asks for the result of the fight against the guild boss.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class CCMD1158 : public Message {
public:
    VELMORA_REQUEST(1158)
    VELMORA_MESSAGE(CCMD1158,
        (Int32, a_bossId))
};

}  // namespace Socket::guildBossCmd
