#pragma once
// Sets the guild notice.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1154 : public Message {
public:
    VELMORA_REQUEST(1154)
    VELMORA_MESSAGE(CCMD1154,
        (String, a_contenStr))
};

}  // namespace Socket::guildCmd
