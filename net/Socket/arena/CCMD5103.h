#pragma once
// Asks for the arena's server ranking.
#include "net/Socket/Message.h"

namespace Socket::arena {

class CCMD5103 : public Message {
public:
    VELMORA_REQUEST(5103)
    VELMORA_MESSAGE(CCMD5103)
};

}  // namespace Socket::arena
