#pragma once
// Result of creating a guild.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1134 : public Message {
public:
    VELMORA_COMMAND(1134)
    VELMORA_MESSAGE(SCMD1134,
        (Int8, a_result))
};

}  // namespace Socket::guildCmd
