#pragma once
// Asks for all currencies.
#include "net/Socket/Message.h"

namespace Socket::economyCmd {

class CCMD2500 : public Message {
public:
    VELMORA_REQUEST(2500)
    VELMORA_MESSAGE(CCMD2500)
};

}  // namespace Socket::economyCmd
