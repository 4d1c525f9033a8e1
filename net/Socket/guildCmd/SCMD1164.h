#pragma once
// Result of answering a hero loan.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1164 : public Message {
public:
    VELMORA_COMMAND(1164)
    VELMORA_MESSAGE(SCMD1164,
        (Int8, a_type))
};

}  // namespace Socket::guildCmd
