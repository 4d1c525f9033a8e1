#pragma once
// Asks for the server-stored value of one flag type (answered by 9005).
#include "net/Socket/Message.h"

namespace Socket::sysCmd {

class CCMD9005 : public Message {
public:
    VELMORA_REQUEST(9005)
    VELMORA_MESSAGE(CCMD9005,
        (Int16, type))
};

}  // namespace Socket::sysCmd
