#pragma once
// Asks for the bag.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1200 : public Message {
public:
    VELMORA_REQUEST(1200)
    VELMORA_MESSAGE(CCMD1200)
};

}  // namespace Socket::itemCmd
