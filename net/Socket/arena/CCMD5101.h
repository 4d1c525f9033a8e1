#pragma once
// Asks for the arena challenge list.
#include "net/Socket/Message.h"

namespace Socket::arena {

class CCMD5101 : public Message {
public:
    VELMORA_REQUEST(5101)
    VELMORA_MESSAGE(CCMD5101)
};

}  // namespace Socket::arena
