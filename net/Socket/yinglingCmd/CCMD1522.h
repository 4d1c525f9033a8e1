#pragma once
// Asks for the player's combat power.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1522 : public Message {
public:
    VELMORA_REQUEST(1522)
    VELMORA_MESSAGE(CCMD1522,
        (int, a, 0))
};

}  // namespace Socket::yinglingCmd
