#pragma once
// Asks for all floor lords of the emblem tower.
#include "net/Socket/Message.h"

namespace Socket::hzcopyCmd {

class CCMD2806 : public Message {
public:
    VELMORA_REQUEST(2806)
    VELMORA_MESSAGE(CCMD2806)
};

}  // namespace Socket::hzcopyCmd
