#pragma once
// Buys one robbery.
#include "net/Socket/Message.h"

namespace Socket::pvpCmd {

class CCMD1901 : public Message {
public:
    VELMORA_REQUEST(1901)
    VELMORA_MESSAGE(CCMD1901)
};

}  // namespace Socket::pvpCmd
