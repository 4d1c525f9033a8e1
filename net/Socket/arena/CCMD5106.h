#pragma once
// Cheers for an arena player.
#include "net/Socket/Message.h"

namespace Socket::arena {

class CCMD5106 : public Message {
public:
    VELMORA_REQUEST(5106)
    VELMORA_MESSAGE(CCMD5106,
        (Int32, a_playerID),
        (Int16, b_serverID))
};

}  // namespace Socket::arena
