#pragma once
// Asks for the arena challenge records.
#include "net/Socket/Message.h"

namespace Socket::arena {

class CCMD5104 : public Message {
public:
    VELMORA_REQUEST(5104)
    VELMORA_MESSAGE(CCMD5104)
};

}  // namespace Socket::arena
