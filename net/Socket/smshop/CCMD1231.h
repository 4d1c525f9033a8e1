#pragma once
// Asks for the mystery shop's goods.
#include "net/Socket/Message.h"

namespace Socket::smshop {

class CCMD1231 : public Message {
public:
    VELMORA_REQUEST(1231)
    VELMORA_MESSAGE(CCMD1231)
};

}  // namespace Socket::smshop
