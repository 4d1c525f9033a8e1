#pragma once
// The current guild boss and its blood.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class SCMD1156 : public Message {
public:
    VELMORA_COMMAND(1156)
    VELMORA_MESSAGE(SCMD1156,
        (Int32, a_bossId),
        (Int32, b_curBlood),
        (Int32, c_totalBlood))
};

}  // namespace Socket::guildBossCmd
