#pragma once
// Calls the guild for help (members lend heroes).
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1123 : public Message {
public:
    VELMORA_REQUEST(1123)
    VELMORA_MESSAGE(CCMD1123,
        (String, a_content))
};

}  // namespace Socket::guildCmd
