#pragma once
// Sets a server-stored flag value.
#include "net/Socket/Message.h"

namespace Socket::sysCmd {

class CCMD9006 : public Message {
public:
    VELMORA_REQUEST(9006)
    VELMORA_MESSAGE(CCMD9006,
        (Int16, type),
        (int, value))
};

}  // namespace Socket::sysCmd
