#pragma once
// Result of setting the guild notice.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1154 : public Message {
public:
    VELMORA_COMMAND(1154)
    VELMORA_MESSAGE(SCMD1154,
        (Int8, a_type))
};

}  // namespace Socket::guildCmd
