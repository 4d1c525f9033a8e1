#pragma once
// Asks for the player's titles.
#include "net/Socket/Message.h"

namespace Socket::title {

class CCMD4800 : public Message {
public:
    VELMORA_REQUEST(4800)
    VELMORA_MESSAGE(CCMD4800)
};

}  // namespace Socket::title
