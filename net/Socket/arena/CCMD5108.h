#pragma once
// Clears the arena challenge cool-down.
#include "net/Socket/Message.h"

namespace Socket::arena {

class CCMD5108 : public Message {
public:
    VELMORA_REQUEST(5108)
    VELMORA_MESSAGE(CCMD5108)
};

}  // namespace Socket::arena
