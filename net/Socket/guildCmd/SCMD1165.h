#pragma once
// Result of renaming the guild (1: done).
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1165 : public Message {
public:
    VELMORA_COMMAND(1165)
    VELMORA_MESSAGE(SCMD1165,
        (Int8, a_type))
};

}  // namespace Socket::guildCmd
