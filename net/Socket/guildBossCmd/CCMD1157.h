#pragma once
// Fights the guild boss.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class CCMD1157 : public Message {
public:
    VELMORA_REQUEST(1157)
    VELMORA_MESSAGE(CCMD1157,
        (Int32, a_bossId))
};

}  // namespace Socket::guildBossCmd
