#pragma once
// Asks for the arena's personal ranking.
#include "net/Socket/Message.h"

namespace Socket::arena {

class CCMD5102 : public Message {
public:
    VELMORA_REQUEST(5102)
    VELMORA_MESSAGE(CCMD5102)
};

}  // namespace Socket::arena
