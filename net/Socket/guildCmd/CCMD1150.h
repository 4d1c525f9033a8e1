#pragma once
// Donates to the guild: the id of the chosen donation cost entry.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1150 : public Message {
public:
    VELMORA_REQUEST(1150)
    VELMORA_MESSAGE(CCMD1150,
        (Int8, a_type))
};

}  // namespace Socket::guildCmd
