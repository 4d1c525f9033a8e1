#pragma once
// Merit gained by the boss fight.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class SCMD1158 : public Message {
public:
    VELMORA_COMMAND(1158)
    VELMORA_MESSAGE(SCMD1158,
        (Int32, a_gongxun))
};

}  // namespace Socket::guildBossCmd
