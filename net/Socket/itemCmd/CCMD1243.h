#pragma once
// Asks for the market goods list.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1243 : public Message {
public:
    VELMORA_REQUEST(1243)
    VELMORA_MESSAGE(CCMD1243)
};

}  // namespace Socket::itemCmd
