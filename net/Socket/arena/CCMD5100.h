#pragma once
// Asks for the player's arena state.
#include "net/Socket/Message.h"

namespace Socket::arena {

class CCMD5100 : public Message {
public:
    VELMORA_REQUEST(5100)
    VELMORA_MESSAGE(CCMD5100)
};

}  // namespace Socket::arena
